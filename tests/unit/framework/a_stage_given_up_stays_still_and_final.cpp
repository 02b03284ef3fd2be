/*
 * Tests that a stage given up, by giveupGame() or by the back button, stays in its finished state.
 * An action on a child of the stage stands for an animation still under way that would change the
 * state when it ends. The tests leave the stage before that moment, let more than enough frames
 * pass and check that the action has not run and that later state changes have no effect.
 */
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
constexpr float kBackButtonX = 24, kTopButtonY = 408;
}  // namespace

class GivenUp : public StageTest {
  protected:
    // A played stage with a child whose action calls `landed` half a second from now, as the end
    // of a defeat's animation calls a stage on.
    Stage00* stageWithAnEndingAnimation(const std::function<void()>& landed) {
        Stage00* stage = addStage(8);
        stage->startGame();
        engine::Node* child = engine::create<engine::Node>();
        stage->addChild(child);
        child->runAction(engine::Sequence::create(
            {engine::DelayTime::create(0.5f), engine::CallBlock::create(landed)}));
        return stage;
    }
};

TEST_F(GivenUp, NothingUnderWayMovesTheStageOnOrRuns) {
    // Declared ahead of the lambda, which holds it by reference and reads it when the action ends,
    // long after the assignment below.
    Stage00* stage = nullptr;
    bool landed = false;
    stage = stageWithAnEndingAnimation([&] {
        landed = true;
        stage->setState(3);
    });
    // Ten of the action's 30 frames have passed here, so it is still running as the stage is given
    // up. The 60 frames further down would be plenty for it to end.
    frames(10);
    stage->giveupGame();
    EXPECT_EQ(stage->state, Game::kStateFinished);
    EXPECT_FALSE(stage->isTouchEnabled());
    frames(60);
    EXPECT_FALSE(landed) << "the stage's animations hold still once it is left";
    EXPECT_EQ(stage->state, Game::kStateFinished);
}

TEST_F(GivenUp, FinishedIsFinal) {
    captureEvents();
    Stage00* stage = addStage(8);
    stage->startGame();
    stage->giveupGame();
    // Neither an ordinary state nor the cleared one may bring the stage back, and the cleared one
    // must not start its sound either.
    stage->setState(3);
    stage->setState(Game::kStateCleared);
    frames(120);
    EXPECT_EQ(stage->state, Game::kStateFinished);
    EXPECT_EQ(countEvents("stage 9 state 105"), 0);
    EXPECT_EQ(countEvents("sound se_clear"), 0);
    EXPECT_EQ(delegate.clears + delegate.overs, 0);
}

TEST_F(GivenUp, TheBackButtonLeavesTheStageAsGivingUpDoes) {
    Stage00* stage = nullptr;
    bool landed = false;
    stage = stageWithAnEndingAnimation([&] {
        landed = true;
        stage->setState(Game::kStateCleared);
    });
    tap(kBackButtonX, kTopButtonY);
    EXPECT_EQ(delegate.backs, 1);
    EXPECT_EQ(stage->state, Game::kStateFinished);
    EXPECT_FALSE(stage->isTouchEnabled());
    frames(60);
    EXPECT_FALSE(landed);
    EXPECT_EQ(stage->state, Game::kStateFinished);
}
