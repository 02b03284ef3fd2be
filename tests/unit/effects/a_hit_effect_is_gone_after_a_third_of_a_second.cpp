/*
 * Checks that a HitEffect changes its picture after 10 frames and takes itself off the scene after
 * 20, both with a reference held by the test and without one.
 */
#include "game/effects/hit_effect.h"
#include "support/effect_test.h"

using HitFlash = EffectTest;

TEST_F(HitFlash, ShowsTwoPicturesForTenTicksEachThenLeavesItsParent) {
    engine::RefPtr<HitEffect> hit = HitEffect::create();
    hit->setPosition(100, 100);
    scene->addChild(hit);
    EXPECT_EQ(hit->getTextureRect(), (engine::Rect{72, 72, 40, 40}));
    frames(10);
    EXPECT_EQ(hit->getTextureRect(), (engine::Rect{120, 72, 40, 40}));
    frames(9);
    EXPECT_EQ(hit->getParent(), scene);
    frames(1);
    EXPECT_EQ(hit->getParent(), nullptr);
    // The test's own RefPtr is the only holder left.
    EXPECT_EQ(hit->getReferenceCount(), 1u);
}

TEST_F(HitFlash, AnEffectOnlyTheStageHoldsIsFreedCleanly) {
    scene->addChild(HitEffect::create());
    frames(30);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}
