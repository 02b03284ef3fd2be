/*
 * Tests a single SlotDrum by turning its strip to a chosen distance before the 7, asking it to
 * stop and looking at where it comes to rest. A strip has six pictures of 16 points, so rotation
 * runs from 0 to 96 and then wraps. A drum must be started and spun up before a stop takes effect,
 * which spinning takes care of, and the shared delegate counts what the drum reports.
 */
#include <cmath>

#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "game/stages/stage10/slot_drum.h"
#include "game/stages/stage10/slot_drum_delegate.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
// Each drum's 7, counted from the bottom of its strip.
constexpr int kSevens[] = {5, 1, 1};

struct CountingDrumDelegate : SlotDrumDelegate {
    void slotDrumSpinup(SlotDrum*) override { ++spinups; }
    void slotDrumStopped(SlotDrum*) override { ++stops; }
    int spinups = 0;
    int stops = 0;
};
}  // namespace

class AReel : public StagePlayTest {
  protected:
    SlotDrum* spinning(int drumNo) {
        SlotDrum* drum = engine::create<SlotDrum>(drumNo);
        drum->setDelegate(&delegate);
        scene->addChild(drum);
        drum->start();
        // Spinning up from rest takes about 30 frames; the cap of 60 ends the wait if it never
        // finishes.
        for (int i = 0; i < 60 && !drum->isSpinuped(); ++i) frames(1);
        return drum;
    }
    // Puts the strip `picturesBefore` pictures (and `into` points more) short of the 7 on the
    // line and asks it to stop there; returns whether it came to rest on its 7.
    bool stopShortOfThe7(int drumNo, int picturesBefore, float into) {
        SlotDrum* drum = spinning(drumNo);
        // Adding 6 keeps the remainder from going negative: for a 7 at 1 and two pictures before,
        // (1 - 2 + 6) % 6 is 5, the last picture of the strip.
        const int picture = (kSevens[drumNo] - picturesBefore + 6) % 6;
        const float target = 16.0f * picture + into;
        // Turns the strip forward only, by less than one round. fmod keeps the sign of its
        // argument, hence the added 96: from rotation 90 to target 80 the step is 86, and 176
        // wraps to 80.
        drum->addDrumRotation(std::fmod(target - drum->getDrumRotation() + 96, 96));
        drum->stop();
        for (int i = 0; i < 120 && !drum->isStopped(); ++i) frames(1);
        EXPECT_TRUE(drum->isStopped());
        EXPECT_EQ(std::fmod(drum->getDrumRotation(), 16.0f), 0);
        const bool on7 = drum->is7(-1);
        drum->removeFromParent();
        return on7;
    }
    CountingDrumDelegate delegate;
};

TEST_F(AReel, StopsExactlyOnThe7WhenItIsOneOrTwoPicturesAway) {
    for (int drumNo : {0, 1, 2}) {
        for (int before : {1, 2}) {
            // The first point of a picture, its middle and its last whole point. With one or two
            // pictures to go this covers distances to the 7 from 1 to 32 points.
            for (float into : {0.0f, 8.0f, 15.0f}) {
                EXPECT_TRUE(stopShortOfThe7(drumNo, before, into))
                    << drumNo << " " << before << " " << into;
            }
        }
    }
}

TEST_F(AReel, CarriesA7ThatIsAlreadyOnTheLinePastIt) {
    for (int drumNo : {0, 1, 2}) {
        for (float into : {0.0f, 8.0f, 15.0f}) {
            // Even at 0 points, with the 7 exactly on the line, the drum must move on, so a player
            // has to tap before the 7 arrives.
            EXPECT_FALSE(stopShortOfThe7(drumNo, 0, into)) << drumNo << " " << into;
        }
    }
}

TEST_F(AReel, CoastsOnToThe7FromTheLastPointsOfThePictureThreeBefore) {
    for (int drumNo : {0, 1, 2}) {
        // 2 points into the picture leave 48 - 2 = 46 to the 7, too far to coast; 14 points in
        // leave 34, which is still within reach.
        EXPECT_FALSE(stopShortOfThe7(drumNo, 3, 2.0f)) << drumNo;
        EXPECT_TRUE(stopShortOfThe7(drumNo, 3, 14.0f)) << drumNo;
    }
}

TEST_F(AReel, ReportsEachStopOnceAtAPictureBoundary) {
    SlotDrum* drum = spinning(1);
    drum->stop();
    frames(60);
    EXPECT_TRUE(drum->isStopped());
    EXPECT_EQ(delegate.stops, 1);
    const float rotation = drum->getDrumRotation();
    frames(30);
    EXPECT_EQ(drum->getDrumRotation(), rotation);
}

TEST_F(AReel, SpinsUpFromRestInHalfASecondButRestartsAtFullSpeed) {
    SlotDrum* drum = engine::create<SlotDrum>(0);
    drum->setDelegate(&delegate);
    scene->addChild(drum);
    EXPECT_TRUE(drum->isStopped());
    // Stopping a drum at rest changes nothing, and the stop further down, during the first
    // spin-up, is ignored as well.
    drum->stop();
    EXPECT_TRUE(drum->isStopped());
    drum->start();
    frames(28);
    EXPECT_FALSE(drum->isSpinuped());
    drum->stop();
    EXPECT_EQ(drum->state, SlotDrum::kStateSpinningUp);
    frames(3);
    EXPECT_TRUE(drum->isSpinuped());
    EXPECT_EQ(delegate.spinups, 1);
    EXPECT_EQ(drum->getSpeed(), 120);

    drum->stop();
    frames(60);
    ASSERT_TRUE(drum->isStopped());
    drum->start();
    // One frame is enough here, against about 30 for the first start, and the delegate still gets
    // its spin-up call.
    frames(1);
    EXPECT_TRUE(drum->isSpinuped());
    EXPECT_EQ(delegate.spinups, 2);
}

TEST_F(AReel, ShowsTwoCopiesOfItsStripOverlappingHalfAPointAtTheSeam) {
    SlotDrum* drum = engine::create<SlotDrum>(2);
    EXPECT_EQ(drum->getStripA()->getTextureRect(), engine::Rect(48, 72, 16, 96));
    drum->addDrumRotation(10);
    EXPECT_EQ(drum->getStripA()->getPositionY(), -10);
    // The second copy lies below the first at rotation 10 and above it at 40, so that the window
    // stays covered as the strip moves. Half a point of overlap hides the seam.
    EXPECT_EQ(drum->getStripB()->getPositionY(), -10 - 96 + 0.5f);
    drum->addDrumRotation(30);
    EXPECT_EQ(drum->getStripA()->getPositionY(), -40);
    EXPECT_EQ(drum->getStripB()->getPositionY(), 96 - 40 - 0.5f);
    drum->addDrumRotation(60);
    // 10 + 30 + 60 = 100 wraps to 4, which is still in picture 0. Offsets wrap too: 7 pictures on
    // is picture 7 % 6 = 1.
    EXPECT_FLOAT_EQ(drum->getDrumRotation(), 4);
    EXPECT_EQ(drum->getPictureIndex(0), 0);
    EXPECT_EQ(drum->getPictureIndex(1), 1);
    EXPECT_EQ(drum->getPictureIndex(7), 1);
}
