#pragma once

#include "engine/platform/application.h"

class RootScene;

// The application class the host drives: launch builds the first scenes, the background and
// foreground callbacks pause and resume the game.
class GameApp : public engine::Application {
public:
    // Seeds both random generators.
    GameApp();
    ~GameApp() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    RootScene* rootScene_ = nullptr;
};
