#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_delegate.h"
#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "hosts/desktop/script/gesture_steps.h"
#include "hosts/desktop/script/step_player.h"
#include "support/engine_fixture.h"

namespace {

using desktop::ScriptStep;
using Phase = engine::TouchDispatcher::Phase;

// Writes down what the engine hands to a game, with the frame it arrived in.
class Recorder : public engine::TargetedTouchDelegate,
                 public engine::KeypadDelegate,
                 public engine::AccelerometerDelegate {
  public:
    // note returns true, which claims the touch so that its moves and its end are delivered here
    // too.
    bool onTouchBegan(engine::Touch* t) override { return note("began", t); }
    void onTouchMoved(engine::Touch* t) override { note("moved", t); }
    void onTouchEnded(engine::Touch* t) override { note("ended", t); }
    void keyBackClicked() override { lines.push_back(frame() + " back"); }
    void didAccelerate(const engine::Acceleration& a) override { samples.push_back(a); }

    std::vector<std::string> lines;
    std::vector<engine::Acceleration> samples;

  private:
    static std::string frame() {
        return std::to_string(engine::Director::shared().getFrameCount());
    }
    bool note(const char* what, engine::Touch* t) {
        const engine::Point p = t->getLocation();
        char text[96];
        // Two decimals hide the small rounding errors of converting between frame and design
        // coordinates.
        std::snprintf(text, sizeof text, "%s %s %d %.2f %.2f", frame().c_str(), what, t->getID(),
                      p.x, p.y);
        lines.push_back(text);
        return true;
    }
};

class ScriptedInput : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Director& d = engine::Director::shared();
        // The engine gets the address of a member of this fixture, so TearDown has to take it out
        // again before the fixture is destroyed.
        d.getTouchDispatcher().addTargetedDelegate(&recorder, 0, true);
        d.getKeypadDispatcher().addDelegate(&recorder);
        d.getAccelerometer().addDelegate(&recorder);
    }
    void TearDown() override {
        engine::Director& d = engine::Director::shared();
        d.getTouchDispatcher().removeDelegate(&recorder);
        d.getKeypadDispatcher().removeDelegate(&recorder);
        d.getAccelerometer().removeDelegate(&recorder);
        // The view is shared by all tests, so a changed frame size would carry over into the next
        // one.
        engine::View::shared().setFrameSize(320, 480);
        EngineTest::TearDown();
    }
    // Runs the steps until the player reports that the stop frame is reached; the default is so
    // large that no test gets there. Solve steps are only counted.
    void play(const std::vector<ScriptStep>& steps, uint64_t stop = UINT64_MAX) {
        desktop::StepPlayer player([stop] { return stop; },
                                   [this](const ScriptStep&) { ++solves; });
        for (const ScriptStep& s : steps) {
            if (!player.play(s)) break;
        }
    }
    Recorder recorder;
    int solves = 0;
};

TEST_F(ScriptedInput, LandsOnTheSameDesignPointWhateverTheFrameSize) {
    // A taller frame than 2:3 is letterboxed top and bottom; a wider one left and right.
    for (const auto& [w, h] : {std::pair{320.f, 480.f}, {640.f, 1136.f}, {1024.f, 768.f}}) {
        engine::View::shared().setFrameSize(w, h);
        recorder.lines.clear();
        std::vector<ScriptStep> s;
        desktop::appendTap(s, 10, 470);
        play(s);
        // The frame count runs on from one size to the next, so the expected frames are taken
        // relative to the end. A tap lasts two frames: after the first one the count is 2, with
        // the touch beginning in frame 0 and ending in frame 1.
        const uint64_t f = engine::Director::shared().getFrameCount();
        EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                      std::to_string(f - 2) + " began 0 10.00 470.00",
                                      std::to_string(f - 1) + " ended 0 10.00 470.00",
                                  }))
            << w << "x" << h;
    }
}

TEST_F(ScriptedInput, DeliversWhatWasQueuedBetweenFramesInTheNextFrameInOrder) {
    // The first advance delivers three inputs in frame 0. The second runs frames 1 and 2, but
    // everything queued arrives in frame 1, so the last touch ends in frame 3.
    play({ScriptStep::touch(Phase::Began, 2, 100, 100), ScriptStep::touch(Phase::Began, 5, 200, 50),
          ScriptStep::back(), ScriptStep::advance(1), ScriptStep::touch(Phase::Moved, 2, 110, 90),
          ScriptStep::touch(Phase::Ended, 5, 200, 50), ScriptStep::advance(2),
          ScriptStep::touch(Phase::Ended, 2, 110, 90), ScriptStep::advance(1)});
    EXPECT_EQ(recorder.lines, (std::vector<std::string>{
                                  "0 began 2 100.00 100.00",
                                  "0 began 5 200.00 50.00",
                                  "0 back",
                                  "1 moved 2 110.00 90.00",
                                  "1 ended 5 200.00 50.00",
                                  "3 ended 2 110.00 90.00",
                              }));
}

TEST_F(ScriptedInput, GivesOneAccelerometerSamplePerFrameOfTheLatestReading) {
    // This reading is set before any step, so the first two frames report it and only the third
    // sees the one from the script.
    engine::Director::shared().setAccelerometerReading(0, 0, -1);
    play({ScriptStep::advance(2), ScriptStep::accel(0.5, -0.5, 0), ScriptStep::advance(1)});
    ASSERT_EQ(recorder.samples.size(), 3u);
    EXPECT_EQ(recorder.samples[1].z, -1);
    EXPECT_EQ(recorder.samples[2].x, 0.5);
    EXPECT_EQ(recorder.samples[2].y, -0.5);
    // The third sample belongs to frame 2, and its time is counted in frames of a sixtieth of a
    // second rather than read from a clock.
    EXPECT_DOUBLE_EQ(recorder.samples[2].timestamp, 2.0 / 60);
}

TEST_F(ScriptedInput, StopsAtTheStopFrameEvenInsideAStep) {
    // The step asks for 10 frames but is cut off at 4, and the solve after it is never played.
    play({ScriptStep::advance(10), ScriptStep::solve()}, 4);
    EXPECT_EQ(engine::Director::shared().getFrameCount(), 4u);
    EXPECT_EQ(solves, 0);
    // A new player without a stop frame carries on from frame 4 and does reach its solve step.
    play({ScriptStep::solve(), ScriptStep::advance(1)});
    EXPECT_EQ(solves, 1);
}

}  // namespace
