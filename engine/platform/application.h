#pragma once

namespace engine {

// The game's application class derives from this; the host calls the three lifecycle
// callbacks and drives the director's frames.
class Application {
  public:
    Application();
    virtual ~Application();
    static Application* shared();

    // Builds the first scenes. Returns false when the game cannot start.
    virtual bool applicationDidFinishLaunching() = 0;
    virtual void applicationDidEnterBackground() = 0;
    virtual void applicationWillEnterForeground() = 0;

    // Calls applicationDidFinishLaunching once.
    bool run();

  private:
    bool launched_ = false;
};

}  // namespace engine
