/*
 * Hosts one stage from its entry fade to the choice of the next scene. The end of the fade
 * advances the phase, and the next update starts the game; the game then reports its outcome
 * through the delegate methods, which only record it by changing the mode. A later update reads
 * that mode and replaces the scene. The back key takes the same route, through the giving-up mode.
 */
#include "game/scenes/game_scene_imp.h"

#include "engine/data/notification_center.h"
#include "game/framework/game.h"
#include "game/persistence/save_data.h"
#include "game/platform/advertising_controller.h"
#include "game/platform/build_settings.h"
#include "game/scenes/ending_scene.h"
#include "game/scenes/game_factory.h"
#include "game/scenes/game_scene.h"
#include "game/scenes/scene_fade.h"
#include "game/scenes/stage_select_scene.h"
#include "game/scenes/title_scene.h"

namespace {
constexpr int kLastStageIndex = 39;
// Must equal EndingScene::kShownKey, the flag set by building the ending; with another key the
// ending would open after every finish of the last stage.
constexpr const char* kEndingShownKey = "ending40";
}  // namespace

GameSceneImp* GameSceneImp::create() {
    return engine::create<GameSceneImp>();
}

GameSceneImp::~GameSceneImp() = default;

bool GameSceneImp::init() {
    if (!Layer::init()) return false;
    setKeypadEnabled(true);
    game_ = gameFactory(StageSelectScene::lastStageSelect, this);
    // Failing here keeps game_ non-null in any layer that was built, which update, onEnter and the
    // back key rely on.
    if (!game_) return false;
    game_->setDelegate(this);
    addChild(game_);
    scheduleUpdate();
    setLocalKeyDispatcher(getLocalKeyDispatcher());
    AdvertisingController::loadResultWebViewAd();
    return true;
}

void GameSceneImp::update(float) {
    switch (mode) {
        case kEntering:
            if (phase == 1) {
                game_->startGame();
                nextMode();
            }
            break;
        case kFinished:
            if (phase == 0) {
                // Leaving takes two updates: the first only moves to phase 3, the next replaces
                // the scene.
                phase = 3;
            } else if (phase == 3) {
                leaveAfterStage();
                setMode(kLeaving);
            }
            break;
        case kGivingUp:
            replaceSceneWithFade(TitleScene::create());
            setMode(kLeaving);
            break;
        default:
            break;
    }
    playRegisteredSe();
}

// A first clear and every stage of a time attack run on; stage 40 opens the ending once.
void GameSceneImp::leaveAfterStage() {
    const int stage = game_->getCurrentStage();
    // Tested before getIsNextStage, so the index never advances to 40, for which gameFactory
    // returns null.
    if (stage == kLastStageIndex) {
        const bool endingShown = SaveData::sharedSaveData()->getBoolForKey(kEndingShownKey);
        if (!endingShown) {
            replaceSceneWithFade(EndingScene::create());
        } else {
            replaceSceneWithFade(StageSelectScene::create());
        }
        return;
    }
    if (game_->getIsNextStage()) {
        // Must be set before GameScene::create, whose layer reads it to pick the stage: after
        // index 5 it holds 6, and the new scene builds stage 7.
        StageSelectScene::lastStageSelect = stage + 1;
        replaceSceneWithFade(GameScene::create());
        return;
    }
    replaceSceneWithFade(StageSelectScene::create());
}

void GameSceneImp::onEnter() {
    GameProc::onEnter();
    game_->showAd(true);
}

void GameSceneImp::onEnterTransitionDidFinish() {
    GameProc::onEnterTransitionDidFinish();
    attachToLocalKeyDispatcher();
    // Moves the entering mode to phase 1, which update waits for, so the game does not start under
    // the fade. The mode test keeps a later call from disturbing a stage already under way.
    if (mode == kEntering) nextPhase();
}

void GameSceneImp::onExitTransitionDidStart() {
    GameProc::onExitTransitionDidStart();
    // Detached as soon as the exit fade starts, so the back key no longer reaches this layer while
    // it is being replaced.
    detachToLocalKeyDispatcher();
    AdvertisingController::showResultWebViewAd(false);
    AdvertisingController::showResultIconAd(false);
}

void GameSceneImp::onExit() {
    engine::NotificationCenter::shared().removeAllObservers(this);
    GameProc::onExit();
}

void GameSceneImp::keyBackClicked() {
    getLocalKeyDispatcher()->dispatchBackKeyClicked();
}

void GameSceneImp::gameFinishGameClear(Game*, bool skipResult) {
    finishStage(skipResult);
}

void GameSceneImp::gameFinishGameOver(Game*, bool skipResult) {
    finishStage(skipResult);
}

void GameSceneImp::gameBackToStageSelect(Game*) {
    replaceSceneWithFade(StageSelectScene::create());
}

void GameSceneImp::finishStage(bool skipResult) {
    // The first outcome wins: once the mode is kFinished or kGivingUp, another clear or defeat
    // changes neither the mode nor skipResult_.
    if (mode != kPlaying || phase != 0) return;
    skipResult_ = skipResult;
    setMode(kFinished);
}

// Once the stage is cleared its result sequence runs to the end: leaving here would lose the
// clear, which is stored only when the dialogs hand over. A stage left stops at once, so that
// nothing under way (a defeat, a finger lifted under the fade) reaches an outcome.
bool GameSceneImp::onBackKeyClicked() {
    if (mode == kPlaying && game_->state < Game::kStateCleared) {
        // The game is stopped at once, while the scene change waits for the next update to see
        // kGivingUp.
        game_->giveupGame();
        setMode(kGivingUp);
    }
    return true;
}

std::string GameSceneImp::marketUrl() {
    return storeLinksText();
}
