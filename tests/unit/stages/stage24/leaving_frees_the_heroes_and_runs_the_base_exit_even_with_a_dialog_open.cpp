/*
 * Leaves stage 24 once in mid-play and once with the result dialog open, and expects the base exit
 * to have run both times.
 */
#include "stage24_test.h"
#include "support/physics_stage_leaving.h"

using Stage24Leaving = milkatos::test::PhysicsStageLeaving<Stage24Test, Stage24>;

TEST_F(Stage24Leaving, WhilePlayed) {
    startALoopAndTakeAnItem();
    ASSERT_GT(bodiesIn(stage->getManager()), 0);
    leave();
    expectTheBaseExitRan();
}

TEST_F(Stage24Leaving, WithTheResultDialogOpen) {
    startALoopAndTakeAnItem();
    // Emptying the hero layer is what brings the dialog up.
    while (heroCount() > 0) {
        standWithFootAt(heroes().back(), {160, 190});
        frames(1);
    }
    ASSERT_TRUE(framesUntil([&] { return hasResultDialog(stage); }, 600));
    leave();
    expectTheBaseExitRan();
    kept = nullptr;
    frames(2);
}
