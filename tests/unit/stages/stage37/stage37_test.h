/*
 * Gives the stage 37 tests a running stage and the steps they share: turning the device, waiting
 * for the twinkle and picking it up. The two twinkle helpers build on each other and leave the
 * item in hand but not selected.
 */
#pragma once

#include <functional>

#include "engine/scene/director.h"
#include "game/effects/twinkle_object.h"
#include "game/stages/stage37/stage37.h"
#include "support/stage_play_test.h"

// Stage 37 built by its own init on a stand-in host, started and running, the device flat.
class Stage37Test : public milkatos::test::StagePlayTest {
  protected:
    static constexpr engine::Point kTwinkleRest{84, 288};
    static constexpr engine::Point kButton{160, 360};
    static constexpr float kSlotY = 36;

    void SetUp() override {
        StagePlayTest::SetUp();
        // Set before the stage is built, so that it starts from a flat reading.
        lieFlat();
        stage = play<Stage37>();
        ASSERT_NE(stage, nullptr);
    }
    static void turnUpsideDown() { engine::Director::shared().setAccelerometerReading(0, 1, 0); }
    static void lieFlat() { engine::Director::shared().setAccelerometerReading(0, 0, -1); }
    // Slot 0 is at x 36, slot 2 at 160.
    static float slotX(int slot) { return 36.0f + 62.0f * static_cast<float>(slot); }

    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }
    // Upside down until the twinkle has dropped and lies still.
    void shakeOutTheTwinkle() {
        turnUpsideDown();
        ASSERT_TRUE(framesUntil([&] { return stage->getTwinkle() != nullptr; }, 200));
        // The drop takes about 32 frames; the rest is margin.
        frames(40);
    }
    void pickUpTheTwinkle() {
        shakeOutTheTwinkle();
        tap(kTwinkleRest.x, kTwinkleRest.y);
        ASSERT_EQ(stage->state, Stage37::kStateHoldingItem);
        // Only after the tap, since turning back sooner would take the twinkle away.
        lieFlat();
    }

    Stage37* stage = nullptr;
};
