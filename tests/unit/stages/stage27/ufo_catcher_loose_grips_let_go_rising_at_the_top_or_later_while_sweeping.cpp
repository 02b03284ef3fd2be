/*
 * Plays a catcher whose grip on the prize gives way, and checks where that happens. A delegate
 * hands over a sprite when the arm closes and, on release, copies the catcher's state, phase,
 * position and time at that very moment. The first test tries seeds until three kinds of grip have
 * come up and holds each copy against its kind. The second reads the drop time under thirty seeds.
 */
#include <cmath>
#include <cstdlib>
#include <set>

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/stages/stage27/ufo_catcher.h"
#include "game/stages/stage27/ufo_catcher_delegate.h"
#include "game/util/mersenne_twister.h"
#include "support/stage_play_test.h"

namespace {

constexpr int kFrames = 60;

// Hands the claw its prize whenever it closes, and notes where the catcher let go.
struct Prize : UFOCatcherDelegate {
    engine::Sprite* ufoCatcherArmClose(float) override { return sprite; }
    void ufoCatcherRelease(engine::Sprite* released) override {
        ++releases;
        EXPECT_EQ(released, sprite);
        // Copied inside the callback because the test itself looks only after the frame is over,
        // when the catcher may have moved on.
        state = catcher->state;
        phase = catcher->phase;
        x = catcher->getPositionX();
        sweepTime = catcher->time;
    }
    engine::Sprite* sprite = nullptr;
    UFOCatcher* catcher = nullptr;
    int releases = 0;
    int state = -1;
    int phase = -1;
    float x = 0;
    float sweepTime = 0;
};

}  // namespace

class LooseGrips : public milkatos::test::StagePlayTest {};

TEST_F(LooseGrips, EveryLooseGripLetsGoWhereItsKindSaysAndNeverOverTheEdge) {
    std::set<int> seen;
    // Stops as soon as three kinds have been seen; if sixty seeds do not bring them all, the size
    // check after the loop fails.
    for (unsigned seed = 1; seed <= 60 && seen.size() < 3; ++seed) {
        // Both generators are seeded, so a seed named in a failure message plays the same way
        // again.
        init_genrand(seed);
        srand48(seed);
        Prize prize;
        engine::Layer* field = engine::create<engine::Layer>();
        scene->addChild(field);
        prize.sprite = engine::Sprite::create("lv27_obj.png", {0, 0, 56, 64});
        prize.sprite->setPosition(100, 136);
        field->addChild(prize.sprite);
        prize.catcher = UFOCatcher::create();
        prize.catcher->setDelegate(&prize);
        prize.catcher->setPosition(105, 304);
        field->addChild(prize.catcher);

        prize.catcher->doCatchOrRelease(136);
        // One frame at a time for at most ten seconds, so the loop ends on the frame of the
        // release.
        for (int i = 0; i < 10 * kFrames && prize.releases == 0; ++i) frames(1);
        const int grip = prize.catcher->getGrip();
        ASSERT_NE(grip, UFOCatcher::kGripFirm) << seed;
        ASSERT_EQ(prize.releases, 1) << seed;
        seen.insert(grip);
        if (grip == UFOCatcher::kGripDropRising) {
            EXPECT_EQ(prize.state, UFOCatcher::kStateCatch);
            EXPECT_EQ(prize.phase, 7);
        } else if (grip == UFOCatcher::kGripDropAtTop) {
            EXPECT_EQ(prize.state, UFOCatcher::kStateCatch);
            EXPECT_EQ(prize.phase, 8);
        } else {
            EXPECT_EQ(prize.state, UFOCatcher::kStateSweep);
            EXPECT_GE(prize.sweepTime, prize.catcher->getDropTime());
            // 28 is half the prize's width of 56: between 28 and 292 a prize centred on the
            // catcher stays within the 320 points of the screen.
            EXPECT_GT(prize.x, 28);
            EXPECT_LT(prize.x, 320 - 28);
        }
        EXPECT_EQ(prize.catcher->getHeld(), nullptr);
        EXPECT_FALSE(prize.catcher->isCarrying());
        // Takes the sprite and the catcher off the scene before the local delegate they were tied
        // to goes out of scope.
        field->removeFromParent();
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LooseGrips, TheDropTimeOfALateGripLiesBetweenOneAndThreeSeconds) {
    for (unsigned seed = 1; seed <= 30; ++seed) {
        init_genrand(seed);
        srand48(seed);
        Prize prize;
        prize.sprite = engine::Sprite::create("lv27_obj.png", {0, 0, 56, 64});
        prize.sprite->setPosition(100, 136);
        scene->addChild(prize.sprite);
        prize.catcher = UFOCatcher::create();
        prize.catcher->setDelegate(&prize);
        prize.catcher->setPosition(97, 304);
        scene->addChild(prize.catcher);
        prize.catcher->doCatchOrRelease(136);
        // The drop time is read once phase 5 is reached, with four seconds as the limit.
        for (int i = 0; i < 4 * kFrames && prize.catcher->phase < 5; ++i) frames(1);
        EXPECT_GE(prize.catcher->getDropTime(), 1) << seed;
        EXPECT_LT(prize.catcher->getDropTime(), 3) << seed;
        prize.catcher->removeFromParent();
        prize.sprite->removeFromParent();
    }
}
