/*
 * Takes a stage from its settled outcome to the report to its delegate, one step per frame. update
 * picks the work by state; phases 0, 2 and 4 act, and the odd phases between them wait, for
 * example until a closing dialog reaches modalLayerClosed. The cleared, failed and total states
 * all lead to kStateReporting, where reportOutcome stores a clear, tells the delegate and
 * finishes. listenComeToBackground may store the same results earlier, so a once-only flag guards
 * each store.
 */
#include "game/framework/game.h"

#include "engine/data/string_table.h"

#include "game/framework/game_delegate.h"
#include "game/framework/game_proc.h"
#include "game/framework/run_state.h"
#include "game/persistence/inventory.h"
#include "game/persistence/save_data.h"
#include "game/platform/build_settings.h"
#include "game/platform/game_activity.h"
#include "game/platform/game_center.h"
#include "game/ui/clear_time_dialog.h"
#include "game/ui/result_dialog.h"

namespace {
// Centiseconds, truncated toward zero and kept within 0 to kMaxTimeAttackTotal; a total that is
// not a number counts as the longest.
long long timeAttackTotal(double seconds) {
    const double centiseconds = seconds * 100;
    // Negated because a comparison with NaN is false, which brings NaN in here too. It must come
    // before the cast, since converting a double too large for long long is undefined.
    if (!(centiseconds < static_cast<double>(Game::kMaxTimeAttackTotal))) {
        return Game::kMaxTimeAttackTotal;
    }
    // 83.456 seconds become 8345; zero and negative totals become 0.
    return centiseconds > 0 ? static_cast<long long>(centiseconds) : 0;
}

// The dispatcher is a member of the host, so the pointer is good only while the host lives.
LocalKeyDispatcher* keysOf(GameProc* host) {
    return host ? host->getLocalKeyDispatcher() : nullptr;
}
}  // namespace

void Game::update(float dt) {
    switch (state) {
        case kStatePlaying:
            time += dt;
            break;
        case kStateCleared:
            time += dt;
            updateCleared();
            break;
        case kStateFailed:
            if (phase == 0) {
                showFailedLetter();
                nextPhase();
            } else if (phase == 2) {
                setState(kStateReporting);
            }
            break;
        case kStateTimeAttackTotal:
            if (phase == 0) {
                // Without a dialog the phase goes from 0 to 2 at once and the next frame reports;
                // with one it stops at 1 until modalLayerClosed adds the second step.
                if (!showTimeAttackTotal()) nextPhase();
                nextPhase();
            } else if (phase == 2) {
                setState(kStateReporting);
            }
            break;
        case kStateReporting:
            reportOutcome();
            break;
        default:
            break;
    }
}

void Game::updateCleared() {
    switch (phase) {
        case 0:
            showSuccessLetter();
            nextPhase();
            break;
        case 2:
            // Without a dialog there is nothing to wait for.
            if (!openResultDialog()) nextPhase();
            // With a dialog this leads to phase 3, which waits for the close; without one, the two
            // steps reach 4 directly.
            nextPhase();
            break;
        case 4:
            // Set before leaving this state, because reportOutcome chooses between clear and game
            // over by this flag.
            setGameClear(true);
            if (currentStage_ == kLastStageIndex && RunState::isTimeAttacking) {
                setState(kStateTimeAttackTotal);
            } else {
                setState(kStateReporting);
            }
            break;
        default:
            break;
    }
}

bool Game::openResultDialog() {
    if (tweetDialog_) {
        tweetDialog_->removeFromParentAndCleanup(true);
        tweetDialog_ = nullptr;
    }
    ResultDialog* dialog = engine::create<ResultDialog>(currentStage_, keysOf(host_));
    if (dialog) openDialog(dialog);
    // Asked for whether or not the dialog could be created; the return value speaks for the dialog
    // alone.
    if (currentStage_ >= kFirstReviewStageIndex) {
        GameActivity::requestReview(0, true,
                                    engine::StringTable::shared().get("review.title").c_str(),
                                    packageIdentifier());
    }
    return dialog != nullptr;
}

bool Game::showTimeAttackTotal() {
    const long long total = timeAttackTotal(RunState::timeAttackTime);
    // Stored before the dialog is made, so a dialog that fails or is never closed costs no record.
    storeTimeAttackBest(total);
    ClearTimeDialog* dialog = engine::create<ClearTimeDialog>(total, keysOf(host_));
    if (dialog) openDialog(dialog);
    return dialog != nullptr;
}

void Game::storeTimeAttackBest(long long total) {
    // Both the total's display and a move to the background come here; the first call settles the
    // record for this stage.
    if (timeAttackBestStored_) return;
    timeAttackBestStored_ = true;
    SaveData* save = SaveData::sharedSaveData();
    const long long best = save->getLongLongForKey(GameCenter::kBoardTimeAttack);
    // No best yet is stored as 0; a negative one could never be beaten.
    if (best <= 0 || best > total) {
        GameCenter::reportScore(GameCenter::kBoardTimeAttack, total);
        save->setLongLongForKey(GameCenter::kBoardTimeAttack, total);
    }
}

void Game::listenComeToBackground(engine::Ref*) {
    // In these two states the clear is certain but may not be reported yet, so it is stored now in
    // case the game does not return from the background.
    if (state != kStateCleared && state != kStateTimeAttackTotal) return;
    storeClear();
    // The run's clock stopped at the clear, so its total is already what the dialog will show.
    if (currentStage_ == kLastStageIndex && RunState::isTimeAttacking) {
        storeTimeAttackBest(timeAttackTotal(RunState::timeAttackTime));
    }
}

void Game::storeClear() {
    if (clearStored_) return;
    clearStored_ = true;
    reportProgress();
    // Makes the stage's items the committed copy in memory; writing them to the file is left to
    // Inventory::save.
    Inventory::sharedInstance()->commit();
}

void Game::reportOutcome() {
    if (getGameClear()) {
        // Stored before the delegate is told, so progress and items are up to date when it reacts.
        // The lines after the callback still use this object, so the delegate must not destroy it
        // during the call.
        storeClear();
        if (delegate_) delegate_->gameFinishGameClear(this, true);
    } else if (delegate_) {
        delegate_->gameFinishGameOver(this, true);
    }
    setTouchEnabled(false);
    // update does nothing in this state, which keeps the outcome from being reported twice.
    setState(kStateFinished);
}

void Game::reportProgress() {
    SaveData* save = SaveData::sharedSaveData();
    const int progress = save->getIntegerForKey(GameCenter::kBoardStageProgress);
    // Progress counts cleared stages while currentStage_ starts at 0: with progress 5, clearing
    // index 5 stores 6, and replaying index 3 stores nothing. A time-attack run still gets
    // isNextStage_ on such a replay.
    if (currentStage_ >= progress) {
        GameCenter::reportScore(GameCenter::kBoardStageProgress, currentStage_ + 1);
        save->setIntegerForKey(GameCenter::kBoardStageProgress, currentStage_ + 1);
        isNextStage_ = true;
    } else if (RunState::isTimeAttacking) {
        isNextStage_ = true;
    }
}

void Game::modalLayerClosed(ModalLayer* layer) {
    if (layer == tweetDialog_) {
        tweetDialog_ = nullptr;
    } else if (state == kStateCleared || state == kStateTimeAttackTotal) {
        nextPhase();
    }
}
