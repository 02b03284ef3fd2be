#include "engine/scene/sprite.h"
#include "stage24_test.h"

namespace {
// The hole's box: x 144 to 176, y 176 to 200.
constexpr engine::Point kInsideTheHole{160, 190};
}  // namespace

TEST_F(Stage24Test, AHeroOverlappingTheRimStaysUntilHisFootIsInside) {
    PhysicsHero24* hero = heroes()[0];
    // His body reaches 10 points into the hole's box, his foot is a point above it.
    standWithFootAt(hero, {160, 201});
    ASSERT_TRUE(hero->boundingBox().intersectsRect(stage->getHole()->boundingBox()));
    frames(3);
    EXPECT_EQ(heroCount(), Stage24::kHeroCount);
    EXPECT_EQ(countEvents("sound se_fall"), 0);

    standWithFootAt(hero, {160, 199});
    frames(1);
    EXPECT_EQ(heroCount(), Stage24::kHeroCount - 1);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(stage->getFallingLayer()->getChildrenCount(), 1);
}

TEST_F(Stage24Test, TwoHeroesReachingTheHoleTogetherFallInTheSameFrame) {
    // Side by side, not touching, both feet inside.
    standWithFootAt(heroes()[0], {145, 178});
    standWithFootAt(heroes()[1], {175, 196});
    frames(1);
    EXPECT_EQ(heroCount(), Stage24::kHeroCount - 2);
    EXPECT_EQ(countEvents("sound se_fall"), 2);
    EXPECT_EQ(stage->getFallingLayer()->getChildrenCount(), 2);
}

TEST_F(Stage24Test, AFallenHeroDropsBehindTheFloorFromTheHoleAndIsGoneAfterHalfASecond) {
    standWithFootAt(heroes()[0], kInsideTheHole);
    frames(1);
    ASSERT_EQ(stage->getFallingLayer()->getChildrenCount(), 1);
    engine::Node* fall = stage->getFallingLayer()->getChildren()[0];
    EXPECT_EQ(fall->getPosition(), stage->getHole()->getPosition());
    frames(27);
    ASSERT_EQ(stage->getFallingLayer()->getChildrenCount(), 1);
    EXPECT_LT(fall->getPosition().y, 188 - 200);
    frames(5);
    EXPECT_EQ(stage->getFallingLayer()->getChildrenCount(), 0);
}

// One hero after another into the hole: the last fall (0.5 s) and one second more.
TEST_F(Stage24Test, IsClearedOneAndAHalfSecondsAfterTheLastHeroReachesTheHole) {
    while (heroCount() > 0) {
        standWithFootAt(heroes().back(), kInsideTheHole);
        frames(1);
    }
    EXPECT_EQ(countEvents("sound se_fall"), Stage24::kHeroCount);
    EXPECT_EQ(stage->state, Game::kStatePlaying) << "the last fall still runs";
    int count = 0;
    while (stage->state != Game::kStateCleared && count < 200) {
        frames(1);
        ++count;
    }
    EXPECT_NEAR(count, 90, 2);
    EXPECT_EQ(countEvents("stage 24 state 1 2"), 1);
    EXPECT_EQ(countEvents("stage 24 state 2 101"), 1);
}
