#include "game/app/game_app.h"

#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

// Until the title and the stage road exist, launch shows an empty scene on the design area.
bool GameApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    engine::View& view = engine::View::shared();
    director.setOpenGLView(&view);
    view.setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    director.setAnimationInterval(1.0 / 60);
    director.runWithScene(engine::create<engine::Scene>());
    return true;
}

void GameApp::applicationDidEnterBackground() { engine::Director::shared().stopAnimation(); }

void GameApp::applicationWillEnterForeground() { engine::Director::shared().startAnimation(); }
