#include "game/app/game_app.h"

#include "engine/data/file_utils.h"
#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/resource_choice.h"
#include "game/platform/advertising_controller.h"

GameApp::GameApp() = default;
GameApp::~GameApp() = default;

bool GameApp::applicationDidFinishLaunching() {
    engine::Director& director = engine::Director::shared();
    engine::View& view = engine::View::shared();
    director.setOpenGLView(&view);
    const ResourceChoice choice = chooseResources(view.getPlatformKind(), view.getFrameSize());
    engine::FileUtils::shared().setSearchPaths({choice.folder});
    director.setContentScaleFactor(choice.contentScale());
    view.setDesignResolutionSize(choice.designSize.width, choice.designSize.height,
                                 engine::ResolutionPolicy::ShowAll);
    director.setAnimationInterval(1.0 / 60);
    AdvertisingController::start(choice.designSize.height - 480);
    director.runWithScene(engine::create<engine::Scene>());
    return true;
}

void GameApp::applicationDidEnterBackground() { engine::Director::shared().stopAnimation(); }

void GameApp::applicationWillEnterForeground() { engine::Director::shared().startAnimation(); }
