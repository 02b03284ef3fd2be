/*
 * Leaves the stage in the middle of play, with bodies still in its physics, and again under an
 * open result dialog, expecting the base exit to run each time.
 */
#include "stage35_test.h"
#include "support/physics_stage_leaving.h"

using Stage35Leaving = milkatos::test::PhysicsStageLeaving<Stage35Test, Stage35>;

TEST_F(Stage35Leaving, WhilePlayed) {
    startALoopAndTakeAnItem();
    ASSERT_GT(bodiesIn(stage->getManager()), 0);
    leave();
    expectTheBaseExitRan();
}

TEST_F(Stage35Leaving, WithTheResultDialogOpen) {
    startALoopAndTakeAnItem();
    putRock(kOnTheSwitch);
    ASSERT_TRUE(framesUntil([&] { return hasResultDialog(stage); }, 600));
    leave();
    expectTheBaseExitRan();
    kept = nullptr;
    frames(2);
}
