/*
 * Tests a twinkle that a touch can pick up, from the touch to the sound, the inventory and the
 * delegate. Touches go in through the fixture's press(), and a counting layer beneath the twinkle
 * shows which of them the twinkle let through. A twinkle that has lost its parent counts as picked
 * up, so the fixture holds it in a RefPtr. The inventory is shared by the whole process and is
 * purged around each test.
 */
#include <string>
#include <vector>

#include "engine/scene/layer.h"
#include "game/effects/twinkle_object.h"
#include "game/persistence/inventory.h"
#include "support/effect_test.h"

using Phase = engine::TouchDispatcher::Phase;

namespace {
constexpr engine::Point kAt{100, 200};

struct Picker : TwinkleObjectDeleate {
    void twinkleObjectTouched() override { ++touched; }
    int touched = 0;
};

// Whatever lies under the twinkle on the stage.
struct Below : engine::Layer {
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(engine::TouchMode::OneByOne);
        // The twinkle has to be asked before this layer: a pick-up leaves the layer's count at 0,
        // while a miss raises it to 1.
        setTouchPriority(1);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

class TwinklePickUp : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        Inventory::purge();
        below = engine::create<Below>();
        scene->addChild(below);
        placeTwinkle();
        captureEvents();
    }
    // A fresh twinkle at kAt in place of the last one, with nothing counted yet.
    void placeTwinkle() {
        // There is no twinkle yet on the first call, which comes from SetUp.
        if (twinkle) twinkle->removeFromParent();
        Inventory::purge();
        picker.touched = 0;
        below->touches = 0;
        twinkle = TwinkleObject::create();
        twinkle->setPosition(kAt);
        twinkle->setDelegate(&picker);
        scene->addChild(twinkle);
    }
    void TearDown() override {
        Inventory::purge();
        EffectTest::TearDown();
    }
    // Touches at an offset from the twinkle's centre, and runs a frame after the press and another
    // after the release so that the effects of both have taken place on return.
    void press(float dx, float dy) {
        touch(Phase::Began, 0, kAt.x + dx, kAt.y + dy);
        frames(1);
        touch(Phase::Ended, 0, kAt.x + dx, kAt.y + dy);
        frames(1);
    }
    bool pickedUp() const { return twinkle->getParent() == nullptr; }
    int itemSounds() const {
        int count = 0;
        // A captured line has other text before the sound's name, so its end is compared.
        for (const std::string& line : events)
            if (line.ends_with(" sound se_get_item")) ++count;
        return count;
    }

    Picker picker;
    Below* below = nullptr;
    engine::RefPtr<TwinkleObject> twinkle;
};
}  // namespace

TEST_F(TwinklePickUp, ATouchWithinTwentyFourPointsOfTheCentrePicksItUp) {
    // Offsets of 23 and 25 lie on either side of the box's half side of 24. The pair (23, 23) is
    // about 32.5 points from the centre and still has to pick up, which shows that the area is a
    // square and not a circle.
    const struct {
        float dx, dy;
        bool picks;
    } cases[] = {{-23, 0, true},  {-25, 0, false}, {23, 0, true},  {25, 0, false}, {0, -23, true},
                 {0, -25, false}, {0, 23, true},   {0, 25, false}, {23, 23, true}, {0, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "touch at offset (" << c.dx << ", " << c.dy << ")");
        placeTwinkle();
        press(c.dx, c.dy);
        EXPECT_EQ(pickedUp(), c.picks);
        EXPECT_EQ(picker.touched, c.picks ? 1 : 0);
        EXPECT_EQ(below->touches, c.picks ? 0 : 1);
    }
}

TEST_F(TwinklePickUp, PickingUpPlaysTheItemSoundAddsItemZeroAndLetsGoOfTouches) {
    press(-10, 5);
    ASSERT_TRUE(pickedUp());
    EXPECT_EQ(itemSounds(), 1);
    // The first slot holds item number 0, while an empty slot reads -1, so a test for an empty
    // slot must not compare with 0.
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 0);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), -1);
    auto& dispatcher = engine::Director::shared().getTouchDispatcher();
    EXPECT_FALSE(dispatcher.hasTargetedDelegate(twinkle.get()));
    // The second press at the same place finds no twinkle any more: the delegate's count stays at
    // 1 and the layer beneath gets the touch.
    press(0, 0);
    EXPECT_EQ(picker.touched, 1);
    EXPECT_EQ(below->touches, 1);
}

TEST_F(TwinklePickUp, AMissLeavesTheTwinkleAndTheInventoryAlone) {
    press(30, 0);
    EXPECT_FALSE(pickedUp());
    EXPECT_EQ(itemSounds(), 0);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1);
}

TEST_F(TwinklePickUp, WithoutADelegateItIsStillPickedUp) {
    twinkle->setDelegate(nullptr);
    press(0, 0);
    EXPECT_TRUE(pickedUp());
    EXPECT_EQ(picker.touched, 0);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 0);
}

TEST_F(TwinklePickUp, ItTwinklesThreeTimesInHalfASecondThenHidesForTwoThirds) {
    std::vector<float> shownX;
    // Fourteen samples, five frames apart, cover one cycle of 70 frames: six with a picture (30
    // frames, half a second) and eight with an empty rectangle, whose x is 0 (40 frames, two
    // thirds of a second).
    for (int frame = 0; frame < 70; frame += 5) {
        shownX.push_back(twinkle->getTextureRect().origin.x);
        frames(5);
    }
    const std::vector<float> expected = {112, 136, 112, 136, 112, 136, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(shownX, expected);
    EXPECT_EQ(twinkle->getTextureRect().origin.x, 112) << "the cycle starts again after 7/6 s";
}

TEST_F(TwinklePickUp, ItCanBeTouchedWhileItShowsNothing) {
    // Frame 40 falls in the hidden part of the cycle, which runs from frame 30 to frame 70.
    frames(40);
    ASSERT_EQ(twinkle->getTextureRect(), engine::RectZero);
    press(0, 0);
    EXPECT_TRUE(pickedUp());
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 0);
}

TEST_F(TwinklePickUp, ItHearsTouchesOnlyWhileOnTheStage) {
    auto& dispatcher = engine::Director::shared().getTouchDispatcher();
    EXPECT_TRUE(dispatcher.hasTargetedDelegate(twinkle.get()));
    twinkle->removeFromParent();
    EXPECT_FALSE(dispatcher.hasTargetedDelegate(twinkle.get()));
}
