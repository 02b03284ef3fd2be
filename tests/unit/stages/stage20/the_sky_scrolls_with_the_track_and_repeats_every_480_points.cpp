/*
 * Checks how Stage20BG places its two tiles for a given offset, first on a sky of its own and then
 * on the one inside a running stage, where the world layer's shift supplies the offset.
 */
#include <cmath>

#include "game/stages/stage20/stage20_bg.h"
#include "stage20_test.h"

namespace {

float tileX(const Stage20BG* sky, int i) {
    return sky->getChildren()[i]->getPositionX();
}

}  // namespace

TEST_F(Stage20Test, TheTwoTilesFollowTheOffsetAndOverlapByHalfAPoint) {
    Stage20BG* sky = Stage20BG::create();
    ASSERT_NE(sky, nullptr);
    ASSERT_EQ(sky->getChildrenCount(), 2);
    EXPECT_EQ(tileX(sky, 0), 0);
    EXPECT_EQ(tileX(sky, 1), -479.5f);

    // -1000 leaves a remainder of -40 after two widths of 480. The second tile then goes to the
    // right, at -40 + 479.5 = 439.5.
    sky->setOffset({-1000, 7});
    EXPECT_FLOAT_EQ(tileX(sky, 0), -40);
    EXPECT_FLOAT_EQ(tileX(sky, 1), 439.5f);
    EXPECT_EQ(sky->getChildren()[1]->getPositionY(), 7);

    // With a positive remainder of 40 the second tile goes to the left, at 40 - 479.5.
    sky->setOffset({1000, 0});
    EXPECT_FLOAT_EQ(tileX(sky, 0), 40);
    EXPECT_FLOAT_EQ(tileX(sky, 1), -439.5f);
}

TEST_F(Stage20Test, TheSkyMovesWithTheTrackWhileTheBeamSweeps) {
    perfectSwipe();
    frames(30);
    Stage20BG* sky = nullptr;
    for (engine::Node* child : stage->getChildren()) {
        if (auto* found = dynamic_cast<Stage20BG*>(child)) sky = found;
    }
    ASSERT_NE(sky, nullptr);
    const float trackShift = stage->getWorldLayer()->getPositionX() - Stage20::kTrackOrigin.x;
    // The track must have moved more than one width, or the wrap would go untested.
    ASSERT_LT(trackShift, -480);
    EXPECT_FLOAT_EQ(tileX(sky, 0), std::fmod(trackShift, 480.0f));
}
