/*
 * Follows the object of Stage22 from whole to burst, and then the gas that comes out of it and
 * fells the hero. playWith() prepares the inventory and the chosen slot, and taps count only while
 * item 3 is selected. Some tests call onTouchBegan() directly because they need its return value,
 * which tells whether the stage claimed the touch. The last test looks at the gas cloud alone,
 * without a stage.
 */
#include <cmath>

#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"
#include "game/effects/gas_effect.h"
#include "game/persistence/inventory.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage22/cloud_gas_effect.h"
#include "game/stages/stage22/cloud_gas_sprite.h"
#include "game/stages/stage22/stage22.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
// The middle of the whole object: 32 + 56 / 2 across and 196 + 72 / 2 up.
constexpr engine::Point kObject{60, 232};
const engine::Rect kWhole{128, 0, 56, 72};
// Indexed by tap count minus one. All three have the size of the whole frame, unlike the wider
// burst frame.
const engine::Rect kCracked[] = {{192, 0, 56, 72}, {0, 72, 56, 72}, {64, 72, 56, 72}};
const engine::Rect kBurst{128, 80, 104, 64};

// Turns the y coordinate over, since the touch is given y from the top of a 480-point screen. The
// autorelease pool owns the result.
engine::Touch* fingerAt(engine::Point at) {
    auto* touch = new engine::Touch();
    touch->setTouchInfo(0, {at.x, 480 - at.y}, 480);
    touch->autorelease();
    return touch;
}

template <class T>
T* childOf(engine::Node* parent) {
    // Looks at direct children only and returns the first of type T, or null if there is none.
    for (engine::Node* child : parent->getChildren()) {
        if (auto* found = dynamic_cast<T*>(child)) return found;
    }
    return nullptr;
}
}  // namespace

class TheObjectOfStage22 : public StagePlayTest {
  protected:
    // The stage with `items` carried (slot order) and slot `selected` chosen, -1 for none.
    Stage22* playWith(std::initializer_list<int> items, int selected) {
        // The items are added and committed before the stage is played, while the slot is chosen
        // afterwards because the selection belongs to the stage.
        for (int id : items) Inventory::sharedInstance()->addItem(id);
        Inventory::sharedInstance()->commit();
        Stage22* stage = play<Stage22>();
        stage->selectItemByIndex(selected);
        return stage;
    }
    void tapObject(int times) {
        for (int i = 0; i < times; ++i) tap(kObject.x, kObject.y);
    }
};

TEST_F(TheObjectOfStage22, CracksThreeTimesAndBurstsOnTheFourthTapWithItem3) {
    Stage22* stage = playWith({3}, 0);
    engine::Sprite* object = stage->getObject();
    EXPECT_EQ(object->boundingBox(), engine::Rect(32, 196, 56, 72));
    EXPECT_EQ(object->getTextureRect(), kWhole);
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 232));
    for (int tap = 1; tap <= 3; ++tap) {
        tapObject(1);
        EXPECT_EQ(stage->getTapCount(), tap);
        EXPECT_EQ(object->getTextureRect(), kCracked[tap - 1]);
    }
    EXPECT_EQ(stage->state, Stage22::kStatePlaying);
    tapObject(1);
    EXPECT_EQ(stage->state, Stage22::kStateBurst);
    EXPECT_EQ(object->getTextureRect(), kBurst);
    // The burst frame is centred on (57, 216), so the picture shifts 3 points left and 16 down as
    // it changes.
    EXPECT_EQ(object->boundingBox(), engine::Rect(5, 184, 104, 64));
    EXPECT_EQ(countEvents("sound se_attack"), 4);
    EXPECT_EQ(countEvents("sound se_explosion"), 1);
    // Using the item does not spend it: it stays in its slot and remains selected.
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 3);
    EXPECT_EQ(stage->getSelectedItem(), 3);
}

TEST_F(TheObjectOfStage22, ClaimsTapsWithoutItem3ButDoesNothingWithThem) {
    struct Hand {
        const char* name;
        std::initializer_list<int> items;
        int selected;
    };
    // The hands differ in what is selected, not just in what is carried. In the last, slot 1 is
    // empty, so item 3 in slot 0 no longer counts.
    const Hand hands[] = {
        {"nothing carried", {}, -1},
        {"item 3 carried, none selected", {3}, -1},
        {"item 1 selected", {1, 3}, 0},
        {"item 3 selected, empty slot tapped", {3}, 1},
    };
    for (const Hand& hand : hands) {
        Stage22* stage = playWith(hand.items, hand.selected);
        EXPECT_TRUE(stage->onTouchBegan(fingerAt(kObject))) << hand.name;
        EXPECT_TRUE(stage->onTouchBegan(fingerAt({250, 300}))) << hand.name;
        // Six taps are more than the four that would burst the object.
        tapObject(6);
        EXPECT_EQ(stage->getTapCount(), 0) << hand.name;
        EXPECT_EQ(stage->getObject()->getTextureRect(), kWhole) << hand.name;
        EXPECT_EQ(countEvents("sound se_attack"), 0) << hand.name;
        stage->removeFromParent();
        // The inventory is a shared instance that outlives the stage, so it is emptied before the
        // next hand is added.
        Inventory::purge();
    }
}

TEST_F(TheObjectOfStage22, AnswersTapsWithin8PointsOfItsEdgeOnly) {
    Stage22* stage = playWith({3}, 0);
    // The object spans x 32 to 88, y 196 to 268.
    EXPECT_TRUE(stage->onTouchBegan(fingerAt({200, 232})));
    // Nine points outside the left edge is a miss and seven is a hit. Both touches are claimed, so
    // only the tap count tells them apart.
    EXPECT_TRUE(stage->onTouchBegan(fingerAt({32 - 9, 232})));
    EXPECT_EQ(stage->getTapCount(), 0);
    EXPECT_TRUE(stage->onTouchBegan(fingerAt({32 - 7, 232})));
    EXPECT_TRUE(stage->onTouchBegan(fingerAt({60, 268 + 7})));
    EXPECT_EQ(stage->getTapCount(), 2);
}

TEST_F(TheObjectOfStage22, ClaimsNoTouchAfterTheFourthTap) {
    Stage22* stage = playWith({3}, 0);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(stage->onTouchBegan(fingerAt(kObject)));
    // Once the object has burst, touches are refused wherever they land.
    EXPECT_FALSE(stage->onTouchBegan(fingerAt(kObject)));
    EXPECT_FALSE(stage->onTouchBegan(fingerAt({250, 300})));
    EXPECT_EQ(stage->getTapCount(), 4);
    EXPECT_EQ(countEvents("sound se_attack"), 4);
}

TEST_F(TheObjectOfStage22, LetsTheGasOutAndKnocksTheHeroOutThenClears) {
    Stage22* stage = playWith({3}, 0);
    tapObject(4);
    engine::Sprite* object = stage->getObject();
    // 0.3 s after the burst.
    frames(15);
    // 0.3 s is 18 frames, so nothing has come out after 15, while five more bring both effects.
    EXPECT_EQ(childOf<CloudGasEffect>(object), nullptr);
    frames(5);
    CloudGasEffect* cloud = childOf<CloudGasEffect>(object);
    GasEffect* gas = childOf<GasEffect>(object);
    ASSERT_NE(cloud, nullptr);
    ASSERT_NE(gas, nullptr);
    // Both effects start at half the burst frame's width of 104. The cloud is at half its height
    // of 64, and the other gas is 8 points above its top.
    EXPECT_EQ(cloud->getPosition(), engine::Point(52, 32));
    EXPECT_EQ(gas->getPosition(), engine::Point(52, 72));
    EXPECT_EQ(cloud->getChildrenCount(), static_cast<size_t>(CloudGasEffect::kPuffCount));
    EXPECT_EQ(countEvents("sound se_gass"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
    frames(100);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
    ASSERT_TRUE(framesUntilCleared(stage, 70));
    EXPECT_FALSE(stage->getHero()->isVisible());
    EXPECT_EQ(stage->getHero()->getOpacity(), 128);
}

class TheGasCloud : public StagePlayTest {};

TEST_F(TheGasCloud, SendsEightPuffsOut45DegreesApartThatFadeAndGoAfterASecond) {
    CloudGasEffect* cloud = CloudGasEffect::create();
    ASSERT_NE(cloud, nullptr);
    scene->addChild(cloud);
    EXPECT_EQ(cloud->getCounter(), 0);  // 1, 2, ... 7 and back to 0
    ASSERT_EQ(cloud->getChildrenCount(), 8u);
    bool seen[8] = {};
    for (engine::Node* child : cloud->getChildren()) {
        auto* puff = dynamic_cast<CloudGasSprite*>(child);
        ASSERT_NE(puff, nullptr);
        EXPECT_EQ(puff->getTextureRect(), CloudGasSprite::kPuffRect);
        EXPECT_FLOAT_EQ(puff->getScale(), 1.5f);
        const engine::Point v = puff->getVelocity();
        EXPECT_NEAR(std::hypot(v.x, v.y), 256, 1e-3);
        const double degrees = std::atan2(v.y, v.x) * 180 / M_PI;
        // Turns an angle into a direction from 0 to 7. For example, -45 becomes 315 and gives 7.
        // An angle a hair below zero is left alone and rounds to 0, and the remainder folds a
        // rounded 8 back to 0.
        const int index =
            static_cast<int>(std::lround((degrees < -1 ? degrees + 360 : degrees) / 45)) % 8;
        // Eight puffs with no direction taken twice must fill all eight.
        EXPECT_FALSE(seen[index]) << index;
        seen[index] = true;
    }
    frames(30);
    for (engine::Node* child : cloud->getChildren()) {
        auto* puff = dynamic_cast<CloudGasSprite*>(child);
        // Position is velocity times elapsed time, so a puff flies straight from the cloud's
        // origin at a constant speed.
        const engine::Point expected = puff->getVelocity() * puff->getElapsed();
        EXPECT_NEAR(puff->getPosition().x, expected.x, 1e-3);
        EXPECT_NEAR(puff->getPosition().y, expected.y, 1e-3);
        // Half a second at 256 points a second is 128. One frame is about 4.3 points, so the
        // tolerance of 2 is less than a frame of error.
        EXPECT_NEAR(std::hypot(puff->getPosition().x, puff->getPosition().y), 128, 2);
        EXPECT_LT(puff->getOpacity(), 255);
    }
    // 62 frames in all, just over the one second after which the puffs have left the cloud.
    frames(32);
    EXPECT_EQ(cloud->getChildrenCount(), 0u);
}
