#include "stage14_test.h"

using TheFloorMarginOfStage14 = Stage14Test;

// The floor (x 112 to 208, y 160 to 200) answers to taps up to 8 points beyond each of its edges.
TEST_F(TheFloorMarginOfStage14, CountsTapsUpToEightPointsBeyondTheFloor) {
    struct Case {
        float x, y;
        bool counts;
    };
    const Case cases[] = {
        {105, 180, true}, {103, 180, false}, {215, 180, true}, {217, 180, false},
        {160, 207, true}, {160, 209, false}, {160, 153, true}, {160, 151, false},
        {105, 153, true}, {217, 209, false},
    };
    for (const Case& c : cases) {
        start();
        holdItem3();
        tap(c.x, c.y);
        EXPECT_EQ(stage->getFloorHits(), c.counts ? 1 : 0) << "(" << c.x << ", " << c.y << ")";
        stage->removeFromParent();
    }
}
