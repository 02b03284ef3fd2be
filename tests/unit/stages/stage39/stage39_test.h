/*
 * Builds and drives stage 39 through taps at fixed points, the way a player would. The base
 * fixture is set up first, because the stage is built by its play call. Tests then tap, step
 * frames and read the result back through the shared stage pointer.
 */
#pragma once

#include <functional>

#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/stages/stage39/stage39.h"
#include "support/stage_play_test.h"

// Stage 39 built by its own init on a stand-in host, started and running.
class Stage39Test : public milkatos::test::StagePlayTest {
  protected:
    static constexpr engine::Point kPadUp{72, 158};
    static constexpr engine::Point kPadDown{72, 98};
    static constexpr engine::Point kPadLeft{42, 128};
    static constexpr engine::Point kPadRight{102, 128};
    static constexpr engine::Point kWindowButton{200, 112};
    static constexpr engine::Point kConfirmButton{272, 112};
    static constexpr float kSlotY = 36;

    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage39>();
        ASSERT_NE(stage, nullptr);
    }
    void press(engine::Point button) { tap(button.x, button.y); }
    // Slots are 62 points apart from x 36, so slot 2 is tapped at 160.
    static float slotX(int slot) { return 36.0f + 62.0f * static_cast<float>(slot); }
    bool windowIsOpen() const { return stage->getCommandWindow()->isVisible(); }
    // The window open on the third command, confirmed: slot 0 selected.
    void chooseTheItemCommand() {
        press(kWindowButton);
        // The window opens on entry 0, so one step up wraps round to entry 2.
        press(kPadUp);
        press(kConfirmButton);
        ASSERT_EQ(stage->state, Stage39::kStateChoosingItem);
        ASSERT_EQ(stage->getSelectedItemIndex(), 0);
    }
    // The condition is tested before each frame and once more after the last, so one that already
    // holds costs no frame.
    bool framesUntil(const std::function<bool()>& done, int limit) {
        for (int i = 0; i < limit && !done(); ++i) frames(1);
        return done();
    }

    Stage39* stage = nullptr;
};
