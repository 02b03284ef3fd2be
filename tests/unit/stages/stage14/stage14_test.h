#pragma once

#include "game/persistence/inventory.h"
#include "game/stages/stage14/stage14.h"
#include "game/stages/stage14/twinkle_object14.h"
#include "support/stage_play_test.h"

// Stage 14 from its first played frame, with the places a player taps.
class Stage14Test : public milkatos::test::StagePlayTest {
  protected:
    static constexpr float kCrackX = 60, kCrackY = 352;
    static constexpr float kTwinkleX = 60, kTwinkleY = 353;
    static constexpr float kFloorX = 160, kFloorY = 170;
    static constexpr float kFirstSlotX = 36, kSecondSlotX = 98, kSlotY = 36;

    Stage14* start() {
        stage = play<Stage14>();
        frames(1);
        return stage;
    }
    void tapTimes(int times, float x, float y) {
        for (int i = 0; i < times; ++i) tap(x, y);
    }
    // The twinkle the open wall shows, or null.
    TwinkleObject14* twinkle() const {
        for (engine::Node* child : stage->getChildren()) {
            if (auto* t = dynamic_cast<TwinkleObject14*>(child)) return t;
        }
        return nullptr;
    }
    // Item 3 in the first slot, selected, as the twinkle leaves it.
    void holdItem3() {
        Inventory::sharedInstance()->addItem(Stage14::kItemId);
        tap(kFirstSlotX, kSlotY);
    }

    Stage14* stage = nullptr;
};
