#pragma once

#include "engine/platform/application.h"

class RootScene;

// The application class the host drives: launch builds the first scenes, the background and
// foreground callbacks pause and resume the game.
class GameApp : public engine::Application {
  public:
    // Seeds both random generators and offers the host its launch hooks.
    GameApp();
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    // Stops the frames, pauses the sounds and writes the inventory and both stores.
    void applicationDidEnterBackground() override;
    // Re-arms the splash advertisement and resumes the frames and sounds.
    void applicationWillEnterForeground() override;

    // The scene run first, at the bottom of the stack; null before launch. Not owned.
    RootScene* getRootScene() const { return rootScene_; }

    // Loaded at launch so that they play without delay; every other effect loads on first play.
    static const char* const* preloadedSounds();
    static constexpr int kPreloadedSoundCount = 6;

  private:
    void chooseScreen();
    void preloadSounds();
    void startScenes();

    RootScene* rootScene_ = nullptr;
};
