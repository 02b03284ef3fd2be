/*
 * Plays the stage with simulated touches and stepped frames to check how a released pot comes back
 * to rest and what the box accepts. The pot tests take hold, lift and let go, then sample height
 * and rotation as frames pass. The box tests depend on an order: the pot is dropped and broken,
 * the twinkle is tapped, the first slot is selected, and then the box is tapped. Sounds are
 * counted from the event log, which shows that an action ran once or not at all.
 */
#include "engine/scene/menu_item.h"
#include "game/effects/gas_effect.h"
#include "game/stages/common/hero.h"
#include "stage15_test.h"

using TheBoxAndPotOfStage15 = Stage15Test;

TEST_F(TheBoxAndPotOfStage15, PotLetGoHighEasesBackAtFourHundredPointsASecondAndWobbles) {
    start();
    grab();
    moveTo(298, 20);
    release();
    engine::Sprite* pot = stage->getPot();
    EXPECT_NE(pot->getActionByTag(Stage15::kPotReturnActionTag), nullptr);
    // At 400 points a second, half a second or 30 frames covers 200 points, so the checks after 29
    // and 31 frames bracket the arrival. Rotation must still be 0 on the way, because the wobble
    // follows the landing.
    frames(29);
    EXPECT_GT(pot->getPositionY(), kRestY);
    EXPECT_EQ(pot->getRotation(), 0);
    frames(2);
    EXPECT_EQ(pot->getPositionY(), kRestY);
    frames(3);
    EXPECT_NE(pot->getRotation(), 0);
    frames(30);
    EXPECT_EQ(pot->getRotation(), 0);
    EXPECT_EQ(pot->getActionByTag(Stage15::kPotReturnActionTag), nullptr);
}

TEST_F(TheBoxAndPotOfStage15, PotLetGoLowReturnsWithoutAWobble) {
    start();
    grab(86);
    moveTo(130, 4);
    ASSERT_EQ(stage->getPot()->getPositionY(), 130);
    release();
    float turned = 0;
    // Every frame is sampled and the largest angle kept, since a single look at the end would miss
    // a wobble that had already died down.
    for (int i = 0; i < 40; ++i) {
        frames(1);
        turned = std::max(turned, std::abs(stage->getPot()->getRotation()));
    }
    EXPECT_EQ(turned, 0);
    EXPECT_EQ(stage->getPot()->getPositionY(), kRestY);
}

TEST_F(TheBoxAndPotOfStage15, RefusesATouchOnThePotWhileItEasesBack) {
    start();
    grab();
    moveTo(298, 20);
    release();
    frames(5);
    // The touch lands at the pot's present height, so a refusal comes from the return under way
    // and not from a miss.
    touch(Phase::Began, 0, kPotX, stage->getPot()->getPositionY());
    frames(1);
    EXPECT_EQ(stage->getTrackedTouch(), nullptr);
    touch(Phase::Ended, 0, kPotX, 100);
    frames(60);
    grab();
    EXPECT_NE(stage->getTrackedTouch(), nullptr);
}

TEST_F(TheBoxAndPotOfStage15, BoxDoesNothingWithoutItem0Selected) {
    start();
    Inventory::sharedInstance()->addItem(2);
    // Three taps cover nothing selected, item 2 selected from the first slot, and the empty second
    // slot 62 points further right.
    tap(kBoxX, kBoxY);
    tap(kFirstSlotX, kSlotY);
    tap(kBoxX, kBoxY);
    tap(kFirstSlotX + 62, kSlotY);
    tap(kBoxX, kBoxY);
    EXPECT_EQ(countEvents("sound se_gass"), 0);
    EXPECT_TRUE(stage->getBox()->isEnabled());
    EXPECT_EQ(stage->phase, 0);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
}

// The box asks nothing of the state: it is safe because item 0 never outlives a stage, so none
// can be carried in to open the box before the pot is broken.
TEST_F(TheBoxAndPotOfStage15, BoxCannotBeOpenedWithACarriedItem0) {
    Inventory* inventory = Inventory::sharedInstance();
    inventory->addItem(0);
    inventory->commit();
    start();
    tap(kFirstSlotX, kSlotY);
    tap(kBoxX, kBoxY);
    EXPECT_EQ(countEvents("sound se_gass"), 0);
    EXPECT_EQ(stage->state, Stage15::kStatePlaying);
    EXPECT_EQ(stage->phase, 0);
}

TEST_F(TheBoxAndPotOfStage15, BoxIgnoresASenderThatIsNotIt) {
    start();
    liftAndDrop(320, 6);
    tap(kTwinkleX, kTwinkleY);
    tap(kFirstSlotX, kSlotY);
    engine::Node* other = engine::create<engine::Node>();
    other->setTag(Stage15::kBoxTag + 1);
    // Item 0 is selected at this point, so the sender alone can be the reason for refusing: first
    // a wrong tag, then no node at all.
    stage->boxButtonDown(other);
    stage->boxButtonDown(nullptr);
    EXPECT_EQ(countEvents("sound se_gass"), 0);
    EXPECT_EQ(stage->getSelectedItem(), Stage15::kItemId);
}

TEST_F(TheBoxAndPotOfStage15, Item0OnTheBoxGassesTheHeroWhoFallsAndFades) {
    start();
    liftAndDrop(320, 6);
    ASSERT_TRUE(potBroken());
    tap(kTwinkleX, kTwinkleY);
    tap(kFirstSlotX, kSlotY);
    tap(kBoxX, kBoxY);
    EXPECT_EQ(countEvents("sound se_gass"), 1);
    EXPECT_FALSE(stage->getBox()->isEnabled());
    EXPECT_EQ(stage->getSelectedItemIndex(), -1);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1);
    EXPECT_EQ(stage->phase, Stage15::kPhaseGassing);
    bool gas = false;
    for (engine::Node* child : stage->getBox()->getChildren()) {
        if (dynamic_cast<GasEffect*>(child)) {
            gas = true;
            EXPECT_EQ(child->getPosition(), engine::Point(0, 40));
        }
    }
    EXPECT_TRUE(gas);

    // The fall is due between 107 and 110 frames after the tap on the box, a little under two
    // seconds.
    frames(106);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
    frames(4);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
    // A second tap on the used box must not release gas again, which the final sound count of 1
    // confirms.
    tap(kBoxX, kBoxY);
    ASSERT_TRUE(framesUntilCleared(stage, 90));
    EXPECT_FALSE(stage->getHero()->isVisible());
    EXPECT_EQ(countEvents("sound se_gass"), 1);
}

TEST_F(TheBoxAndPotOfStage15, LeavingWhileThePotIsHeldIsSafe) {
    start();
    grab();
    moveTo(300, 10);
    // The finger stays down while the stage goes, so its later move and lift arrive with no stage
    // to take them. The test does not read the stage after this call.
    stage->removeFromParent();
    frames(2);
    touch(Phase::Moved, 0, kPotX, 200);
    frames(1);
    touch(Phase::Ended, 0, kPotX, 200);
    frames(2);
}
