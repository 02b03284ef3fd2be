/*
 * Drives a press through its cycle of wind-up, slam, rest and rise, and measures each part in
 * frames of 1/60 s. A recording delegate logs the callbacks in order, and the tests use that log
 * both as a result and as a signal for when a part ends. Further tests press again during a cycle,
 * run without a delegate and destroy the delegate halfway.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "game/stages/stage08/press_machine.h"
#include "game/stages/stage08/press_machine_delegate.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;

namespace {
const engine::Point kRest{160, 480};
const engine::Point kBottom{160, 480 - 125};

struct RecordingPressDelegate : PressMachineDelegate {
    void pressMachineOnPressStart() override { calls.push_back("start"); }
    void pressMachineOnTouchDown() override { calls.push_back("down"); }
    void pressMachineOnUpStart(float duration) override {
        calls.push_back("up");
        riseSeconds = duration;
    }
    std::vector<std::string> calls;
    float riseSeconds = 0;
};
}  // namespace

class APressCycle : public StagePlayTest {
  protected:
    PressMachine* hang(PressMachineDelegate* delegate) {
        PressMachine* press = PressMachine::create();
        // The anchor is the middle of the top edge, so the positions compared in the tests are
        // those of the top of the press.
        press->setAnchorPoint({0.5f, 1});
        press->setPosition(kRest);
        press->setDelegate(delegate);
        scene->addChild(press);
        captureEvents();
        return press;
    }
    // Frames until `done` holds; -1 when it does not within `limit`.
    template <class Done>
    int framesUntil(Done done, int limit) {
        // The condition is checked after each step, so one that already holds still costs a frame
        // and gives 1.
        for (int i = 1; i <= limit; ++i) {
            frames(1);
            if (done()) return i;
        }
        // A timeout also fails the range checks of the callers: 40 + -1 gives a stroke of 39,
        // below the 46 expected.
        return -1;
    }
    RecordingPressDelegate delegate;
};

TEST_F(APressCycle, WindsUpForTwoThirdsOfASecondThenSlams125PointsInATwelfth) {
    PressMachine* press = hang(&delegate);
    EXPECT_EQ(press->getTextureRect(), engine::Rect(0, 72, 112, 168));
    ASSERT_TRUE(press->doPress());
    EXPECT_EQ(delegate.calls, std::vector<std::string>{"start"});

    frames(40);
    EXPECT_EQ(press->getPosition(), kRest);
    // 40 frames of wind-up and 5 of stroke, after the first frame of the cycle, which counts no
    // time.
    const int stroke = 40 + framesUntil([&] { return delegate.calls.back() == "down"; }, 10);
    // One untimed frame, 40 of wind-up and 5 of stroke make 46; the upper bound leaves one frame
    // for rounding.
    EXPECT_GE(stroke, 46);
    EXPECT_LE(stroke, 47);
    EXPECT_EQ(press->getPosition(), kBottom);
    EXPECT_EQ(countEvents("sound se_metalhit"), 1);
    EXPECT_FALSE(press->getAscending());
}

TEST_F(APressCycle, RestsASixthOfASecondThenRisesInTwoThirdsBackToRest) {
    PressMachine* press = hang(&delegate);
    press->doPress();
    // Two calls, start and down, mean the head has just landed, so the count that follows covers
    // the rest alone: 1/6 s, or 10 frames.
    framesUntil([&] { return delegate.calls.size() == 2; }, 60);
    const int rest = framesUntil([&] { return press->getAscending(); }, 20);
    EXPECT_GE(rest, 10);
    EXPECT_LE(rest, 11);
    EXPECT_EQ(delegate.calls.back(), "up");
    EXPECT_FLOAT_EQ(delegate.riseSeconds, 2.0f / 3.0f);
    const int rise = framesUntil([&] { return !press->getAscending(); }, 60);
    EXPECT_GE(rise, 40);
    EXPECT_LE(rise, 41);
    EXPECT_EQ(press->getPosition(), kRest);
}

TEST_F(APressCycle, RefusesEveryPressUntilTheHeadIsBackAtRest) {
    PressMachine* press = hang(&delegate);
    ASSERT_TRUE(press->doPress());
    // The parts add up to 40 + 5 + 10 + 40 = 95 frames, so all 90 attempts fall inside the cycle.
    // The wait after the loop covers what is left of it.
    for (int frame = 0; frame < 90; ++frame) {
        ASSERT_FALSE(press->doPress()) << frame;
        frames(1);
    }
    framesUntil([&] { return !press->getActionByTag(PressMachine::kPressActionTag); }, 10);
    // A single start in the log shows that the refused presses did not reach the delegate.
    EXPECT_EQ(delegate.calls, (std::vector<std::string>{"start", "down", "up"}));
    EXPECT_TRUE(press->doPress());
    EXPECT_EQ(delegate.calls.back(), "start");
}

TEST_F(APressCycle, WithoutADelegateMovesTheSameButMakesNoSound) {
    PressMachine* press = hang(nullptr);
    ASSERT_TRUE(press->doPress());
    // Frame 48 lies between the landing at 46 or 47 and the start of the rise about 10 frames
    // later, so the head is resting at the bottom. The 60 frames after it outlast the rise.
    frames(48);
    EXPECT_NEAR(press->getPositionY(), kBottom.y, 0.01f);
    frames(60);
    EXPECT_EQ(press->getPosition(), kRest);
    EXPECT_EQ(countEvents("sound se_metalhit"), 0);
    EXPECT_EQ(press->getMachineSize(), 2);
}

TEST_F(APressCycle, WhoseDelegateIsDestroyedMidCycleFinishesAsWithoutOne) {
    auto leaving = std::make_unique<RecordingPressDelegate>();
    PressMachine* press = hang(leaving.get());
    ASSERT_TRUE(press->doPress());
    // The delegate goes during the wind-up, before any landing could sound. The test never clears
    // the pointer on the press itself, yet it must read null from here on, or the later callbacks
    // would reach a dead object.
    leaving.reset();
    EXPECT_EQ(press->getDelegate(), nullptr);
    frames(110);
    EXPECT_EQ(press->getPosition(), kRest);
    EXPECT_EQ(countEvents("sound se_metalhit"), 0);
}
