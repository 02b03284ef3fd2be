/*
 * Drives the knife into the hero again and again to check what a contact costs, shows and sounds
 * like, down to the last hit point. Contacts go through the physics by way of hitOnce(), while the
 * final test calls damage() directly to look at the count alone. The counter, the sounds and the
 * stage's state are expected to move together.
 */
#include <gtest/gtest.h>

#include <vector>

#include "game/effects/hit_effect.h"
#include "game/stages/common/hero.h"
#include "game/ui/number_counter.h"
#include "stage16_support.h"

namespace {
// Sends the knife at the hero from the left, as a throw would.
class Stage16Hits : public Stage16Test {
  protected:
    // A resting knife has a velocity limit of 0, so the limit must be raised before a speed can
    // last. At 600 points a second the knife covers 10 points a frame, and ten frames are enough
    // to reach the hero from x 60 and bounce. Resetting position and velocity makes each call
    // independent of the last bounce.
    void hitOnce() {
        knife()->setVelocityLimit(4096);
        knife()->setPosition(60, 222);
        knife()->setVelocity(cpv(600, 0));
        frames(10);
    }
    std::vector<HitEffect*> hitEffects() const {
        std::vector<HitEffect*> found;
        for (engine::Node* child : stage->getChildren()) {
            if (auto* effect = dynamic_cast<HitEffect*>(child)) found.push_back(effect);
        }
        return found;
    }
};
}  // namespace

TEST_F(Stage16Hits, TheCounterShowsThirtyAboveTheHero) {
    ASSERT_NE(stage->getCounter(), nullptr);
    EXPECT_EQ(stage->getCounter()->getValue(), 30);
    EXPECT_EQ(stage->getCounter()->getParent(), stage->getHero());
    EXPECT_EQ(stage->getHero()->getPosition().x, 160);
    EXPECT_EQ(stage->getHero()->getPosition().y, 222);
}

TEST_F(Stage16Hits, EachContactWithTheHeroCostsOneHitPoint) {
    hitOnce();
    EXPECT_EQ(stage->getHitPoints(), 29);
    EXPECT_EQ(soundCount("se_attack"), 1);
    EXPECT_EQ(stage->getCounter()->getValue(), 29);
    EXPECT_LT(knife()->getVelocity().x, 0) << "the knife bounced off the hero";
    hitOnce();
    EXPECT_EQ(stage->getHitPoints(), 28);
}

TEST_F(Stage16Hits, AHitShowsAHitEffectBetweenKnifeAndHeroForAThirdOfASecond) {
    hitOnce();
    // Stopping the knife keeps it from coming back off the wall and adding a second effect during
    // the wait.
    knife()->setVelocity(cpvzero);
    ASSERT_EQ(hitEffects().size(), 1u);
    const engine::Point at = hitEffects()[0]->getPosition();
    EXPECT_NEAR(at.x, 160 - 28 - 4, 8) << "near the left of the hero's circle";
    EXPECT_NEAR(at.y, 222, 1);
    frames(20);
    EXPECT_TRUE(hitEffects().empty());
}

TEST_F(Stage16Hits, TheThirtiethHitClearsTheStageAndLaterHitsDoNoHarm) {
    for (int i = 0; i < 29; ++i) hitOnce();
    EXPECT_EQ(stage->getHitPoints(), 1);
    EXPECT_EQ(soundCount("se_hero_down"), 0);
    hitOnce();
    EXPECT_EQ(stage->getHitPoints(), 0);
    // hitOnce() runs on for several frames after the contact, so the state may have moved past
    // cleared by now.
    EXPECT_GE(stage->state, Game::kStateCleared);
    EXPECT_EQ(soundCount("se_hero_down"), 1);
    EXPECT_EQ(stage->getCounter()->getValue(), 0);
    hitOnce();
    EXPECT_EQ(stage->getHitPoints(), 0);
    // Thirty-one contacts give thirty sounds: the last one bounces the knife but neither sounds
    // nor counts.
    EXPECT_EQ(soundCount("se_attack"), 30);
    EXPECT_LT(knife()->getVelocity().x, 0) << "the knife still bounces off the fallen hero";
}

TEST_F(Stage16Hits, DamageCountsDownToZeroAndNoFurther) {
    for (int i = 0; i < 30; ++i) EXPECT_TRUE(stage->damage());
    EXPECT_FALSE(stage->damage());
    EXPECT_EQ(stage->getHitPoints(), 0);
    // No frame runs between these calls, so the state can be compared exactly here.
    EXPECT_EQ(stage->state, Game::kStateCleared);
}
