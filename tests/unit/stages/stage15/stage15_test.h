#pragma once

#include "engine/scene/sprite.h"
#include "game/effects/twinkle_object.h"
#include "game/persistence/inventory.h"
#include "game/stages/stage15/stage15.h"
#include "support/stage_play_test.h"

// Stage 15 from its first played frame, with a finger that lifts and drops the pot.
class Stage15Test : public milkatos::test::StagePlayTest {
  protected:
    using Phase = engine::TouchDispatcher::Phase;
    static constexpr float kPotX = 292, kPotGrabY = 110, kRestY = 98;
    static constexpr float kBoxX = 160, kBoxY = 116;
    static constexpr float kTwinkleX = 292, kTwinkleY = 104;
    static constexpr float kFirstSlotX = 36, kSlotY = 36;

    Stage15* start() {
        stage = play<Stage15>();
        frames(1);
        return stage;
    }
    // The finger moves once a frame in a straight line to `y`, over `count` frames.
    void moveTo(float y, int count) {
        for (int i = 1; i <= count; ++i) {
            fingerY_ += (y - fingerY_) / static_cast<float>(count - i + 1);
            touch(Phase::Moved, 0, kPotX, fingerY_);
            frames(1);
        }
    }
    void grab(float y = kPotGrabY) {
        fingerY_ = y;
        touch(Phase::Began, 0, kPotX, y);
        frames(1);
    }
    void release() {
        touch(Phase::Ended, 0, kPotX, fingerY_);
        frames(1);
    }
    // Grabs the pot, lifts the finger to `top` in half a second, holds it a sixth of a second,
    // drops it to `bottom` over `dropFrames` frames and lets go.
    void liftAndDrop(float top, int dropFrames, float bottom = 80) {
        grab();
        moveTo(top, 30);
        frames(10);
        moveTo(bottom, dropFrames);
        release();
    }
    bool potBroken() const { return stage->state == Stage15::kStatePotBroken; }
    TwinkleObject* twinkle() const {
        for (engine::Node* child : stage->getChildren()) {
            if (auto* t = dynamic_cast<TwinkleObject*>(child)) return t;
        }
        return nullptr;
    }

    Stage15* stage = nullptr;

  private:
    float fingerY_ = 0;
};
