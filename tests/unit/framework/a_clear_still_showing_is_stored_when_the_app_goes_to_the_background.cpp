/*
 * Tests that a solved stage is stored when the app goes to the background while its result is
 * still on show. Each test brings a stage to the cleared state, posts the background notification
 * by hand and then looks at the save data, the captured report and save events and the committed
 * inventory. Some go on to close the dialogs, to show that the normal end of the stage does not
 * report or save a second time. The host's delegate is told of the clear at that normal end and
 * not at the notification.
 */
#include <string>

#include "game/framework/app_events.h"
#include "game/framework/run_state.h"
#include "game/platform/game_center.h"
#include "game/ui/clear_time_dialog.h"
#include "game/ui/result_dialog.h"
#include "game/ui/tweet_dialog.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
constexpr float kCloseX = 272, kCloseY = 360;
// Used without a number these count reports of whatever score; with one added, such as " 13", they
// count reports of that score alone.
constexpr const char* kProgressReport = "GameActivity.reportScore BoardStageProgress";
constexpr const char* kProgressSave = "save BoardStageProgress";
constexpr const char* kTimeAttackReport = "GameActivity.reportScore BoardTimeAttack000";
constexpr const char* kTimeAttackSave = "save BoardTimeAttack000";

void goToTheBackground() {
    engine::NotificationCenter::shared().postNotification(kComeToBackgroundNotification);
}

// The first committed item (the working copy is a copy of the committed one after a clear).
int firstCommittedItem() {
    // The rollback throws away whatever has not been committed, so calling this changes the
    // inventory as well as reading it.
    Inventory::sharedInstance()->rollback();
    return Inventory::sharedInstance()->getItem(0);
}

int storedProgress() {
    return SaveData::sharedSaveData()->getIntegerForKey(GameCenter::kBoardStageProgress);
}
}  // namespace

class ClearInTheBackground : public StageTest {
  protected:
    Stage00* solvedStage(int stageIndex) {
        Stage00* stage = addStage(stageIndex);
        stage->startGame();
        stage->setState(Game::kStateCleared);
        return stage;
    }
    // Waits until a dialog of the given type is open, which is state 1, and then taps at (x, y). A
    // failed ASSERT leaves this helper but not the test that called it, so the caller's next
    // checks still run.
    template <class Dialog>
    void closeDialog(Game* stage, float x, float y) {
        Dialog* dialog = nullptr;
        ASSERT_TRUE(framesUntil([&] {
            for (engine::Node* child : stage->getChildren()) {
                auto* found = dynamic_cast<Dialog*>(child);
                // A TweetDialog is passed over even where the cast to Dialog accepts it.
                if (found && !dynamic_cast<TweetDialog*>(found)) dialog = found;
            }
            return dialog && dialog->state == 1;
        }));
        tap(x, y);
    }
};

TEST_F(ClearInTheBackground, IsStoredAtOnceInEveryPhaseOfTheResultAndOnlyOnce) {
    // Phase 1 is the letters, 3 the open result dialog.
    for (const int phase : {0, 1, 3}) {
        SCOPED_TRACE("phase " + std::to_string(phase));
        // Each round needs a first clear again, so the progress and items stored by the round
        // before are dropped.
        SaveData::purge();
        Inventory::purge();
        // A progress of 12 makes stage index 12 the first one not yet cleared, so clearing it
        // raises the progress to 13.
        SaveData::sharedSaveData()->setIntegerForKey(GameCenter::kBoardStageProgress, 12);
        captureEvents();
        Stage00* stage = solvedStage(12);
        Inventory::sharedInstance()->addItem(2);
        ASSERT_TRUE(framesUntil([&] { return stage->phase >= phase; }));
        // Makes sure that the wait has not run past the cleared state, since the notification has
        // to arrive while the result is still being shown.
        ASSERT_EQ(stage->state, Game::kStateCleared);

        goToTheBackground();
        EXPECT_EQ(storedProgress(), 13);
        EXPECT_EQ(countEvents(kProgressReport + std::string(" 13")), 1);
        EXPECT_EQ(countEvents(kProgressSave), 1);
        // The item was added without a commit, so finding it after a rollback proves that the
        // notification committed it.
        EXPECT_EQ(firstCommittedItem(), 2);
        EXPECT_EQ(delegate.clears, 0) << "the host still waits for the dialogs";
        goToTheBackground();
        EXPECT_EQ(countEvents(kProgressReport), 1);

        closeDialog<ResultDialog>(stage, kCloseX, kCloseY);
        ASSERT_TRUE(framesUntil([&] { return stage->state == Game::kStateFinished; }));
        EXPECT_EQ(countEvents(kProgressReport), 1) << "state 104 reports nothing again";
        EXPECT_EQ(countEvents(kProgressSave), 1);
        EXPECT_EQ(storedProgress(), 13);
        // The stored progress is already 13 here, which on its own would make index 12 look like a
        // repeated clear.
        EXPECT_TRUE(stage->getIsNextStage()) << "the first clear still runs on";
        EXPECT_EQ(delegate.clears, 1);
        stage->removeFromParent();
        EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2) << "leaving keeps the item";
        // Without this the host's counts would carry over into the next round, which expects 0
        // clears again.
        delegate = {};
    }
}

TEST_F(ClearInTheBackground, NothingIsStoredWhileTheStageIsPlayedOrOnceItIsOver) {
    captureEvents();
    Stage00* stage = addStage(3);
    // The notification is posted at three moments, before the start, during play and after giving
    // up, and none of them may store anything.
    goToTheBackground();
    stage->startGame();
    Inventory::sharedInstance()->addItem(1);
    goToTheBackground();
    stage->giveupGame();
    goToTheBackground();
    EXPECT_EQ(countEvents(kProgressSave), 0);
    EXPECT_EQ(storedProgress(), 0);
    stage->removeFromParent();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1);
}

TEST_F(ClearInTheBackground, TheLastStageOfATimeAttackAlsoStoresItsBestTimeOnce) {
    RunState::isTimeAttacking = true;
    RunState::timeAttackTime = 123.25;
    captureEvents();
    Stage00* stage = solvedStage(39);
    frames(3);
    goToTheBackground();
    // The time is kept in seconds and stored in hundredths: 123.25 s becomes 12325.
    EXPECT_EQ(SaveData::sharedSaveData()->getLongLongForKey(GameCenter::kBoardTimeAttack), 12325);
    EXPECT_EQ(countEvents(kTimeAttackReport + std::string(" 12325")), 1);
    EXPECT_EQ(storedProgress(), 40);

    closeDialog<ResultDialog>(stage, kCloseX, kCloseY);
    ASSERT_TRUE(framesUntil([&] { return childOfType<ClearTimeDialog>(stage) != nullptr; }));
    EXPECT_EQ(childOfType<ClearTimeDialog>(stage)->getTime(), 12325);
    // The app goes to the background a second time, now with the clear time on show; the counts
    // below must still be 1.
    goToTheBackground();
    closeDialog<ClearTimeDialog>(stage, 10, 10);
    ASSERT_TRUE(framesUntil([&] { return stage->state == Game::kStateFinished; }));
    EXPECT_EQ(countEvents(kTimeAttackReport), 1);
    EXPECT_EQ(countEvents(kTimeAttackSave), 1);
    EXPECT_EQ(countEvents(kProgressReport), 1);
    EXPECT_EQ(delegate.clears, 1);
}

TEST_F(ClearInTheBackground, TheClearTimeDialogStillUpStoresTheClear) {
    RunState::isTimeAttacking = true;
    RunState::timeAttackTime = 50;
    captureEvents();
    Stage00* stage = solvedStage(39);
    closeDialog<ResultDialog>(stage, kCloseX, kCloseY);
    ASSERT_TRUE(framesUntil([&] { return childOfType<ClearTimeDialog>(stage) != nullptr; }));
    ASSERT_EQ(stage->state, Game::kStateTimeAttackTotal);
    // The time of 50 s is reported as 5000 by the time the dialog is up, before the app goes to
    // the background, so the notification must not add a second report.
    EXPECT_EQ(countEvents(kTimeAttackReport + std::string(" 5000")), 1);
    goToTheBackground();
    EXPECT_EQ(storedProgress(), 40);
    EXPECT_EQ(countEvents(kTimeAttackReport), 1);
}
