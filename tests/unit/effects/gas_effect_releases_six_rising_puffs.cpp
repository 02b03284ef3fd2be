/*
 * Tests the puffs that a GasEffect adds to itself as children: when they appear, how they move and
 * how they fade. The tests step the scene frame by frame and read each GasSprite's velocity,
 * elapsed time and phase. Puffs stay children after they have faded, so the number of children is
 * also the number released so far.
 */
#include <cmath>
#include <vector>

#include "game/effects/gas_effect.h"
#include "game/effects/gas_sprite.h"
#include "game/util/mersenne_twister.h"
#include "support/effect_test.h"

namespace {
class GasPuffs : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        // A fixed seed, set before the effect is made, gives the same random speeds and phases on
        // each run.
        init_genrand(20240601);
        gas = GasEffect::create();
        scene->addChild(gas);
    }
    // The cast is unchecked and so is the index, so the tests make sure of the number of children
    // before they ask for a puff.
    GasSprite* puff(int index) const {
        return static_cast<GasSprite*>(gas->getChildren()[static_cast<size_t>(index)]);
    }
    GasEffect* gas = nullptr;
};
}  // namespace

TEST_F(GasPuffs, SixPuffsLeaveOneSixthOfASecondApartAfterAFirstOneAtOneThirtieth) {
    std::vector<int> puffFrames;
    for (int frame = 1; frame <= 120; ++frame) {
        frames(1);
        // One entry is added for each new puff, so two puffs in a single frame would be listed
        // twice and show up as a gap of 0.
        while (gas->getChildrenCount() > static_cast<int>(puffFrames.size()))
            puffFrames.push_back(frame);
    }
    ASSERT_EQ(puffFrames.size(), 6u);
    // The sequence's first step is at time 0, so after n frames it has run (n − 1) / 60 s: the
    // first puff after 3 frames, the last 1/30 s + 5/6 s (about 0.87 s) in, after 53.
    EXPECT_EQ(puffFrames.front(), 3);
    // A sixth of a second is 10 frames; the one frame of slack allows for rounding in the summed
    // frame times.
    for (size_t i = 1; i < puffFrames.size(); ++i)
        EXPECT_NEAR(puffFrames[i] - puffFrames[i - 1], 10, 1);
    EXPECT_NEAR(puffFrames.back(), 53, 1);
}

TEST_F(GasPuffs, PuffTypesCycleOneTwoZeroAndSetTheSidewaysDrift) {
    frames(60);
    ASSERT_EQ(gas->getChildrenCount(), 6);
    std::vector<float> drifts;
    for (int i = 0; i < 6; ++i) drifts.push_back(puff(i)->getVelocity().x);
    EXPECT_EQ(drifts, (std::vector<float>{60, 90, 0, 60, 90, 0}));
    // Six puffs are two full rounds of the three types, which brings the counter back to 0.
    EXPECT_EQ(gas->getCounter(), 0);
}

TEST_F(GasPuffs, EachPuffRisesAtItsOwnSpeedAndSwaysTwentyFourPointsEveryFourThirdsOfASecond) {
    frames(4);  // the first puff has moved once
    ASSERT_EQ(gas->getChildrenCount(), 1);
    GasSprite* first = puff(0);
    EXPECT_GE(first->getVelocity().y, 128.0f);
    EXPECT_LE(first->getVelocity().y, 255.5f);
    const engine::Point before = first->getPosition();
    const float beforeTime = first->getElapsed();
    // Eighty frames are 4/3 s, one whole sway, so the sway is the same at both ends and the
    // difference in x is drift alone. At a drift of 60 that is about 80 points.
    frames(80);
    const engine::Point after = first->getPosition();
    const float drift = first->getVelocity().x;
    EXPECT_NEAR(after.x - before.x, drift * (first->getElapsed() - beforeTime), 0.05f);
    EXPECT_NEAR(after.y, first->getElapsed() * first->getVelocity().y, 0.01f);
    for (float t = 0; t < 4.0f / 3.0f; t += 1.0f / 60.0f) {
        // The puff is stepped by hand through one more whole sway, so that the widest points on
        // both sides are sampled. Taking the drift off x leaves the sway.
        first->update(1.0f / 60.0f);
        const float sway = first->getPosition().x - first->getElapsed() * drift;
        EXPECT_LE(std::fabs(sway), GasSprite::kSway + 1e-3f);
    }
}

TEST_F(GasPuffs, RandomRisingSpeedsAndPhasesStayInTheirRanges) {
    for (int i = 0; i < 200; ++i) {
        GasSprite* sprite = GasSprite::create(gas->getTexture(), i % 3);
        EXPECT_GE(sprite->getVelocity().y, 128.0f);
        EXPECT_LE(sprite->getVelocity().y, 255.5f);
        // A whole number of degrees from 0 to 6.
        const float degrees = engine::radiansToDegrees(sprite->getPhase());
        EXPECT_NEAR(degrees, std::round(degrees), 1e-3f);
        EXPECT_LE(degrees, 6.0f + 1e-3f);
    }
}

TEST_F(GasPuffs, APuffHasFadedAndGrownAfterOneSecondButStaysInTheBatch) {
    frames(3);
    ASSERT_EQ(gas->getChildrenCount(), 1);
    GasSprite* first = puff(0);
    EXPECT_EQ(first->getScale(), 0.5f);
    // The puff appeared in frame 3, so 62 more frames take it a little past its one second.
    frames(62);
    EXPECT_EQ(first->getOpacity(), 0);
    EXPECT_EQ(first->getScale(), 1.0f);
    // This is frame 125, and the last puff came at about frame 53, so that one too is more than a
    // second old.
    frames(60);
    EXPECT_EQ(gas->getChildrenCount(), 6);
    for (engine::Node* each : gas->getChildren()) EXPECT_EQ(each->getOpacity(), 0);
}
