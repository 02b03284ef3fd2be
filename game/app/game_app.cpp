/*
 * Takes the game from construction to its first screen, then through each trip to the background
 * and back. Launch settles the language, the resource folder and the scales before it builds any
 * scene, then runs the root scene and pushes the title or a requested stage over it. Going to the
 * background stops the frames before saving; coming back restarts them only after observers have
 * been notified.
 */
#include "game/app/game_app.h"

#include "engine/audio/sound_engine.h"
#include "engine/data/file_utils.h"
#include "engine/data/notification_center.h"
#include "engine/data/user_default.h"
#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "engine/scene/scene.h"
#include "game/app/game_language.h"
#include "game/app/launch_hook_setup.h"
#include "game/app/resource_choice.h"
#include "game/framework/app_events.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "game/platform/advertising_controller.h"
#include "game/platform/social_center.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/root_scene.h"
#include "game/scenes/stage_select_scene.h"
#include "game/scenes/title_scene.h"
#include "game/util/setup_random_seed.h"
#include "game/util/sound_names.h"

namespace {
constexpr float kDesignHeight = 480;

// The first scene over the root: the title, or the stage a launch hook asked for.
engine::Scene* firstScreen() {
    const std::optional<LaunchStart> start = takeLaunchStart();
    if (!start) return TitleScene::create();
    // GameScene::create takes no arguments, so the stage and the mode are passed through these
    // statics and must be set before it is called.
    StageSelectScene::lastStageSelect = start->stageIndex;
    GameScene::isTimeAttacking = start->timeAttack;
    if (start->timeAttack) {
        Inventory::sharedInstance()->setInstanceMode(true);
        GameScene::timeAttackTime = 0;
    }
    engine::Scene* stage = GameScene::create();
    return stage ? stage : TitleScene::create();
}
}  // namespace

GameApp::GameApp() {
    setup_random_seed();
    // The hooks have to be filled in by the time the constructor returns, because a host may call
    // them before launch.
    installLaunchHooks();
}

GameApp::~GameApp() = default;

const char* const* GameApp::preloadedSounds() {
    // The list must hold exactly kPreloadedSoundCount names: one more does not compile, and one
    // fewer leaves a null entry that preloadSounds would pass on.
    static const char* const sounds[kPreloadedSoundCount] = {
        se_ok, se_beam_boss, se_beam_power, se_ironball, se_slot_roll, se_ufo_move};
    return sounds;
}

bool GameApp::applicationDidFinishLaunching() {
    // A language chosen before launch is kept; Japanese is only the default.
    if (languageInUse().empty()) useLanguage(kGameLanguage);
    chooseScreen();
    preloadSounds();
    Inventory::sharedInstance();
    startScenes();
    return true;
}

void GameApp::chooseScreen() {
    engine::Director& director = engine::Director::shared();
    engine::View& view = engine::View::shared();
    director.setOpenGLView(&view);
    // Folder, content scale and design size come from one choice, so the pictures loaded match the
    // scale they are shown at.
    const ResourceChoice choice = chooseResources(view.getPlatformKind(), view.getFrameSize());
    engine::FileUtils::shared().setSearchPaths({choice.folder});
    director.setContentScaleFactor(choice.contentScale());
    view.setDesignResolutionSize(choice.designSize.width, choice.designSize.height,
                                 engine::ResolutionPolicy::ShowAll);
    director.setAnimationInterval(1.0 / 60);
    // Passes on the design height beyond 480 points: a height of 568 gives 88, and 480 gives 0.
    AdvertisingController::start(choice.designSize.height - kDesignHeight);
}

void GameApp::preloadSounds() {
    for (int i = 0; i < kPreloadedSoundCount; ++i) {
        engine::SoundEngine::shared().preloadEffect(preloadedSounds()[i]);
    }
}

void GameApp::startScenes() {
    engine::Director& director = engine::Director::shared();
    rootScene_ = RootScene::create();
    // The root has to run before the push so that it lies at the bottom of the stack. If
    // firstScreen gives null, the root stays alone.
    director.runWithScene(rootScene_);
    if (engine::Scene* first = firstScreen()) director.pushScene(first);
}

void GameApp::applicationDidEnterBackground() {
    engine::Director::shared().stopAnimation();
    // Posted before the three writes below, so that state observers settle on hearing it can still
    // be saved.
    engine::NotificationCenter::shared().postNotification(kComeToBackgroundNotification);
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.pauseBackgroundMusic();
    sound.pauseAllEffects();
    Inventory::sharedInstance()->save();
    SaveData::sharedSaveData()->flush();
    engine::UserDefault::shared().flush();
}

void GameApp::applicationWillEnterForeground() {
    SocialCenter::askLINEAvailable();
    AdvertisingController::_splashAdShown = false;
    engine::NotificationCenter::shared().postNotification(kComeToForegroundNotification);
    engine::Director::shared().startAnimation();
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    sound.resumeBackgroundMusic();
    sound.resumeAllEffects();
}
