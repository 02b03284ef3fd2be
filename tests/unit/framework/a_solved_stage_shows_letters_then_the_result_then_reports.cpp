/*
 * Tests the path of a stage from being solved, failed or given up to its finished state. A solved
 * stage goes through the letters (phase 1) and the result dialog (phase 3), in the last stage of a
 * time attack through the clear time dialog as well, and then tells the host through its delegate.
 * The tests set the state directly instead of solving a puzzle, let frames pass until a phase or
 * state is reached, and close dialogs with taps.
 */
#include <set>

#include "game/framework/run_state.h"
#include "game/ui/clear_time_dialog.h"
#include "game/ui/result_dialog.h"
#include "game/ui/tweet_dialog.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
constexpr float kCloseX = 272, kCloseY = 360;
constexpr float kTweetButtonX = 256, kTopButtonY = 408;

// Returns null while no result dialog is up. A TweetDialog is passed over even though the cast to
// ResultDialog may accept it, as the two can be children of the same stage.
ResultDialog* resultDialogOf(Game* stage) {
    for (engine::Node* child : stage->getChildren()) {
        auto* dialog = dynamic_cast<ResultDialog*>(child);
        if (dialog && !dynamic_cast<TweetDialog*>(dialog)) return dialog;
    }
    return nullptr;
}
}  // namespace

class SolvedStage : public StageTest {
  protected:
    Stage00* solvedStage(int stageIndex) {
        Stage00* stage = addStage(stageIndex);
        stage->startGame();
        stage->setState(Game::kStateCleared);
        return stage;
    }
    // Waits for the result dialog to be open, then presses its close button.
    void closeResultDialog(Game* stage) {
        ASSERT_TRUE(framesUntil([&] { return resultDialogOf(stage) != nullptr; }));
        ResultDialog* dialog = resultDialogOf(stage);
        // Being a child of the stage is not enough: the tap is held back until the dialog's state
        // is 1.
        ASSERT_TRUE(framesUntil([&] { return dialog->state == 1; }));
        tap(kCloseX, kCloseY);
    }
    // Notes the state at each check of the condition, so a state that comes and goes between two
    // checks is missed. The result of the wait is not looked at: the set also comes back if the
    // stage did not finish, and then lacks kStateFinished.
    std::set<int> statesUntilFinished(Game* stage) {
        std::set<int> seen;
        framesUntil([&] {
            seen.insert(stage->state);
            return stage->state == Game::kStateFinished;
        });
        return seen;
    }
};

TEST_F(SolvedStage, RunsLettersResultDialogAndReportInThatOrder) {
    captureEvents();
    Stage00* stage = solvedStage(4);
    frames(1);
    EXPECT_EQ(stage->phase, 1);
    ASSERT_NE(stage->getSuccessLayer(), nullptr);
    EXPECT_EQ(stage->getSuccessLayer()->getZOrder(), Game::kSuccessLayerZ);
    EXPECT_EQ(countEvents("sound se_clear"), 1);
    // The letters come first, so no dialog may be up in phase 1.
    EXPECT_EQ(resultDialogOf(stage), nullptr);

    ASSERT_TRUE(framesUntil([&] { return stage->phase == 3; }));
    ResultDialog* dialog = resultDialogOf(stage);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getZOrder(), Game::kDialogZ);
    EXPECT_EQ(dialog->getDelegate(), stage);
    EXPECT_EQ(dialog->getStageIndex(), 4);
    frames(120);
    EXPECT_EQ(stage->phase, 3) << "waits for the dialog however long it stays";
    EXPECT_EQ(delegate.clears, 0);

    closeResultDialog(stage);
    ASSERT_TRUE(framesUntil([&] { return stage->state == Game::kStateFinished; }));
    EXPECT_TRUE(stage->getGameClear());
    EXPECT_EQ(delegate.clears, 1);
    EXPECT_EQ(delegate.overs, 0);
    EXPECT_EQ(delegate.last, stage);
    EXPECT_TRUE(delegate.lastSkipResult);
    EXPECT_FALSE(stage->isTouchEnabled());
    EXPECT_EQ(resultDialogOf(stage), nullptr);
    // One more second in the finished state must not call the host again.
    frames(60);
    EXPECT_EQ(delegate.clears, 1) << "the host is told once";
}

TEST_F(SolvedStage, AsksForAReviewFromTheFifthStageOn) {
    struct Case {
        int stageIndex;
        int reviews;
    };
    // Index 3 is the fourth stage and index 4 the fifth, so the first two cases lie on either side
    // of the limit; index 39 shows that later stages ask as well.
    for (const Case& c : {Case{3, 0}, Case{4, 1}, Case{39, 1}}) {
        // Capturing anew starts the count again, which is why the third case can expect 1 after
        // the second has already asked once.
        captureEvents();
        Stage00* stage = solvedStage(c.stageIndex);
        ASSERT_TRUE(framesUntil([&] { return stage->phase == 3; }));
        EXPECT_EQ(countEvents("GameActivity.openReviewDialog ミルカトス物語"), c.reviews)
            << "stage index " << c.stageIndex;
        stage->removeFromParent();
        // Clears the stored settings so that nothing kept from this stage can decide the next
        // case.
        engine::UserDefault::shared().reset();
    }
}

TEST_F(SolvedStage, AnOpenTweetDialogMakesWayForTheResult) {
    Stage00* stage = addStage(2);
    stage->startGame();
    tap(kTweetButtonX, kTopButtonY);
    ASSERT_NE(stage->getTweetDialog(), nullptr);
    stage->setState(Game::kStateCleared);
    ASSERT_TRUE(framesUntil([&] { return stage->phase == 3; }));
    EXPECT_EQ(stage->getTweetDialog(), nullptr);
    EXPECT_EQ(childOfType<TweetDialog>(stage), nullptr);
    EXPECT_NE(resultDialogOf(stage), nullptr);
    // Exactly one responder may be left. If the tweet dialog were still registered it could take
    // keys meant for the result.
    ASSERT_EQ(host->getLocalKeyDispatcher()->getResponders().size(), 1u);
    EXPECT_EQ(host->getLocalKeyDispatcher()->getResponders().front(),
              static_cast<LocalKeyResponder*>(resultDialogOf(stage)));
}

TEST_F(SolvedStage, ClosingTheTweetDialogWhilePlayingMovesNothingOn) {
    Stage00* stage = addStage(0);
    stage->startGame();
    tap(kTweetButtonX, kTopButtonY);
    auto* tweet = dynamic_cast<TweetDialog*>(stage->getTweetDialog());
    ASSERT_NE(tweet, nullptr);
    ASSERT_TRUE(framesUntil([&] { return tweet->state == 1; }));
    tap(kCloseX, kCloseY);
    ASSERT_TRUE(framesUntil([&] { return stage->getTweetDialog() == nullptr; }));
    // Closing a result dialog moves a solved stage on, but closing this one during play has to
    // leave both state and phase as they were.
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_EQ(stage->phase, 0);
}

TEST_F(SolvedStage, TheLastStageOfATimeAttackShowsTheClearTimeAfterTheResult) {
    RunState::isTimeAttacking = true;
    RunState::timeAttackTime = 123.25;
    Stage00* stage = solvedStage(39);
    closeResultDialog(stage);
    ASSERT_TRUE(framesUntil([&] { return childOfType<ClearTimeDialog>(stage) != nullptr; }));
    ClearTimeDialog* clearTime = childOfType<ClearTimeDialog>(stage);
    EXPECT_EQ(stage->state, Game::kStateTimeAttackTotal);
    EXPECT_EQ(clearTime->getTime(), 12325);
    EXPECT_EQ(clearTime->getZOrder(), Game::kDialogZ);
    EXPECT_EQ(clearTime->getDelegate(), stage);
    // The host has to wait for this second dialog too, although the result is already closed.
    EXPECT_EQ(delegate.clears, 0);
    ASSERT_TRUE(framesUntil([&] { return clearTime->state == 1; }));
    tap(10, 10);
    ASSERT_TRUE(framesUntil([&] { return stage->state == Game::kStateFinished; }));
    EXPECT_EQ(delegate.clears, 1);
}

TEST_F(SolvedStage, OtherwiseTheClearTimeIsNeverShown) {
    struct Case {
        int stageIndex;
        bool timeAttack;
    };
    // The clear time needs both the last stage and a time attack. Each case meets one of the two
    // conditions: index 39 without a time attack, and index 38 within one.
    for (const Case& c : {Case{39, false}, Case{38, true}}) {
        RunState::isTimeAttacking = c.timeAttack;
        Stage00* stage = solvedStage(c.stageIndex);
        closeResultDialog(stage);
        // The state is watched all the way to the end, since looking at the finished stage alone
        // would not show that it had passed through the clear time state.
        const std::set<int> seen = statesUntilFinished(stage);
        EXPECT_EQ(seen.count(Game::kStateTimeAttackTotal), 0u) << "stage index " << c.stageIndex;
        EXPECT_EQ(childOfType<ClearTimeDialog>(stage), nullptr);
        stage->removeFromParent();
    }
}

TEST_F(SolvedStage, AFailedStageGoesOnWithoutLettersAndReportsAGameOver) {
    Stage00* stage = addStage(0);
    stage->startGame();
    stage->setState(Game::kStateFailed);
    // The wait is given a tight limit of its own, so a failed stage that stopped for letters or a
    // dialog would not pass.
    ASSERT_TRUE(framesUntil([&] { return stage->state == Game::kStateFinished; }, 10));
    EXPECT_EQ(stage->getSuccessLayer(), nullptr);
    EXPECT_FALSE(stage->getGameClear());
    EXPECT_EQ(delegate.overs, 1);
    EXPECT_EQ(delegate.clears, 0);
    EXPECT_TRUE(delegate.lastSkipResult);
}

TEST_F(SolvedStage, TheSkeletonCountsAsSolvedAtPhaseTwoOfPlay) {
    Stage00* stage = addStage(0);
    stage->startGame();
    stage->nextPhase();
    // Phase 1 is not enough, however many frames go by; one frame after the second nextPhase() the
    // stage counts as solved.
    frames(3);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    stage->nextPhase();
    frames(1);
    EXPECT_EQ(stage->state, Game::kStateCleared);
}

TEST_F(SolvedStage, AGivenUpStageEndsWithoutAnOutcome) {
    Stage00* stage = addStage(0);
    stage->startGame();
    stage->giveupGame();
    frames(30);
    EXPECT_EQ(stage->state, Game::kStateFinished);
    // The sum is 0 only if both counts are, as neither goes below 0.
    EXPECT_EQ(delegate.clears + delegate.overs, 0);
}
