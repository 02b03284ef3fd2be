#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/input/keypad_dispatcher.h"
#include "engine/input/touch_delegate.h"
#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "hosts/desktop/script/script_reader.h"
#include "hosts/desktop/script/session_recorder.h"
#include "hosts/desktop/script/step_player.h"
#include "support/engine_fixture.h"

namespace {

using desktop::ScriptStep;
using Phase = engine::TouchDispatcher::Phase;

// What the game is handed, to the last bit of each float, with the frame it arrived in.
class Received : public engine::TargetedTouchDelegate,
                 public engine::KeypadDelegate,
                 public engine::AccelerometerDelegate {
  public:
    // note() returns true, which claims the touch, so its later phases come to this delegate as
    // well.
    bool onTouchBegan(engine::Touch* t) override { return note("began", t); }
    void onTouchMoved(engine::Touch* t) override { note("moved", t); }
    void onTouchEnded(engine::Touch* t) override { note("ended", t); }
    void onTouchCancelled(engine::Touch* t) override { note("cancelled", t); }
    void keyBackClicked() override { lines.push_back(frame() + " back"); }
    void didAccelerate(const engine::Acceleration& a) override {
        char text[128];
        // %a prints a float in hexadecimal without rounding, 0.5 as 0x1p-1 for example, so equal
        // lines mean equal values. Decimal output with a few digits would hide small differences.
        std::snprintf(text, sizeof text, "%s accel %a %a %a", frame().c_str(), a.x, a.y, a.z);
        lines.push_back(text);
    }
    std::vector<std::string> lines;

  private:
    static std::string frame() {
        // Put in front of each line, so an event that arrives one frame late makes the runs
        // differ.
        return std::to_string(engine::Director::shared().getFrameCount());
    }
    bool note(const char* what, engine::Touch* t) {
        const engine::Point p = t->getLocation();
        char text[128];
        std::snprintf(text, sizeof text, "%s %s %d %a %a", frame().c_str(), what, t->getID(), p.x,
                      p.y);
        lines.push_back(text);
        return true;
    }
};

class RecordedSession : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        listen();
    }
    void TearDown() override {
        // The dispatchers were handed a pointer to a member of this fixture, so it is taken out
        // before the fixture goes away.
        unlisten();
        // The view is shared, and a test may have left it at another size.
        engine::View::shared().setFrameSize(320, 480);
        EngineTest::TearDown();
    }
    void listen() {
        engine::Director& d = engine::Director::shared();
        d.getTouchDispatcher().addTargetedDelegate(&received, 0, true);
        d.getKeypadDispatcher().addDelegate(&received);
        d.getAccelerometer().addDelegate(&received);
    }
    void unlisten() {
        engine::Director& d = engine::Director::shared();
        d.getTouchDispatcher().removeDelegate(&received);
        d.getKeypadDispatcher().removeDelegate(&received);
        d.getAccelerometer().removeDelegate(&received);
    }
    // The window's path: frame pixels to the director, their view point to the recorder.
    void windowTouch(Phase phase, int id, engine::Point pixel) {
        engine::Director& d = engine::Director::shared();
        // The same pixel goes both ways: the director gets it as it is, the recorder gets it
        // converted with the frame size in force now.
        d.queueTouch(phase, id, pixel);
        recorder.touch(phase, id, engine::View::shared().pixelToDesignView(pixel),
                       d.getWinSize().height);
    }
    void windowFrame(double x = 0, double y = 0, double z = -1) {
        // The reading is recorded and set before the step that uses it, and the frame is recorded
        // after. In the script, input therefore stands before the frame that consumed it.
        recorder.accel(x, y, z);
        engine::Director::shared().setAccelerometerReading(x, y, z);
        engine::Director::shared().stepFrame();
        recorder.frame();
    }
    // Plays the recording from a fresh director at the runner's default frame.
    std::vector<std::string> replay(std::vector<std::string>* hostSteps = nullptr) {
        // Joins the recorded lines into the text of a script file, so the replay goes through the
        // real reader as well.
        std::string text;
        for (const std::string& line : script) text += line + "\n";
        const desktop::Script s = desktop::readScript(text, "session.play");
        EXPECT_EQ(s.error, "");
        EXPECT_EQ(s.seed, std::optional<uint32_t>(4242));
        // The order matters: the delegate leaves the old director, the engine is reset, and the
        // delegate joins again with an empty log. Callers must copy the live lines before this,
        // because the log is cleared.
        unlisten();
        milkatos::test::resetEngine();
        engine::View::shared().setFrameSize(320, 480);
        received.lines.clear();
        listen();
        // The recorder writes no line for a reading that is still (0, 0, -1), so the replay has to
        // start from the same one.
        engine::Director::shared().setAccelerometerReading(0, 0, -1);
        desktop::StepPlayer player(
            [] { return UINT64_MAX; },
            [hostSteps](const ScriptStep& step) {
                // Tests that do not care about focus and quit pass no list.
                if (!hostSteps) return;
                const bool gained = step.kind == ScriptStep::Kind::Focus;
                if (step.kind == ScriptStep::Kind::Quit) hostSteps->push_back("quit");
                if (step.kind == ScriptStep::Kind::Focus || step.kind == ScriptStep::Kind::Unfocus)
                    hostSteps->push_back(gained ? "focus" : "unfocus");
            });
        for (const ScriptStep& step : s.steps) player.play(step);
        return received.lines;
    }

    Received received;
    std::vector<std::string> script;
    // Declared after script, which its callback appends to, so it is destroyed first.
    desktop::SessionRecorder recorder{[this](const std::string& line) { script.push_back(line); }};
};

TEST_F(RecordedSession, GivesTheGameTheSameTouchesAndReadingsAtAnotherFrameSize) {
    // A high-density window, letterboxed left and right, with pointer positions that fall
    // between design points.
    engine::View::shared().setFrameSize(701, 960);
    recorder.start(4242, "--stage 1");
    windowFrame();
    windowTouch(Phase::Began, 0, {33.3f, 901.7f});
    // The first number needs 17 significant digits. If the script held fewer, the replay would
    // give a slightly different float.
    windowFrame(0.0021880000000000003, -0.1, -0.99);
    for (int i = 1; i <= 5; ++i) {
        windowTouch(Phase::Moved, 0, {33.3f + 17.77f * i, 901.7f - 3.1f * i});
        windowFrame(0.0021880000000000003 * i, -0.1, -0.99);
    }
    // A second finger comes down while the first is still held, with an id that does not follow on
    // from it.
    windowTouch(Phase::Began, 3, {600.01f, 0.49f});
    // The key goes to the game and to the recorder separately, as windowTouch() does for touches.
    engine::Director::shared().queueBackKey();
    recorder.back();
    windowFrame(1e-6, 3, -1);
    windowTouch(Phase::Ended, 0, {120.0f, 880.5f});
    windowFrame();
    windowTouch(Phase::Ended, 3, {600.01f, 0.49f});
    windowFrame();
    windowFrame();
    recorder.finish();
    const std::vector<std::string> live = received.lines;
    // Guards against two empty logs passing as equal. The touches and the back key give 1 + 5 + 1
    // + 1 + 2 = 10 lines at most, so more than 12 means that readings arrived too.
    ASSERT_GT(live.size(), 12u);

    EXPECT_EQ(replay(), live);
    // The script opens with two comment lines, then the flags and the seed.
    EXPECT_EQ(script[0].rfind("# ", 0), 0u);
    EXPECT_EQ(script[1].rfind("# ", 0), 0u);
    EXPECT_EQ(script[2], "# flags: --stage 1");
    EXPECT_EQ(script[3], "seed 4242");
    EXPECT_EQ(script.back(), "quit");
}

TEST_F(RecordedSession, LosingTheFocusCancelsTheFingersWhereTheyAreInBothRuns) {
    engine::View::shared().setFrameSize(640, 960);
    recorder.start(4242, "");
    windowFrame();
    windowTouch(Phase::Began, 0, {100.5f, 200.25f});
    windowTouch(Phase::Began, 1, {300, 400});
    windowFrame();
    windowTouch(Phase::Moved, 1, {310.75f, 390});
    windowFrame();
    // The window tells the recorder first, then cancels its fingers, which are not written.
    recorder.focus(false);
    // windowTouch() also passes these to the recorder, which has to drop them because the focus is
    // already lost.
    windowTouch(Phase::Cancelled, 0, {100.5f, 200.25f});
    windowTouch(Phase::Cancelled, 1, {310.75f, 390});
    recorder.focus(true);
    windowFrame();
    windowFrame();
    recorder.finish();
    const std::vector<std::string> live = received.lines;

    // The script holds no cancel, so in the replay the cancelled touches have to come from the
    // unfocus step.
    for (const std::string& line : script) EXPECT_EQ(line.find("cancel"), std::string::npos);
    std::vector<std::string> hostSteps;
    // Equal logs mean that the player cancelled both fingers at their last places: finger 0 where
    // it came down, since it did not move, and finger 1 at its moved position.
    EXPECT_EQ(replay(&hostSteps), live);
    EXPECT_EQ(hostSteps, (std::vector<std::string>{"unfocus", "focus", "quit"}));
}

TEST_F(RecordedSession, WritesAReadingOnlyWhenItChangesAndTheFramesBetweenAsOneLine) {
    recorder.start(4242, "");
    // These use the starting reading, so they produce "frames 4" with no accel line before it.
    for (int i = 0; i < 4; ++i) windowFrame();
    windowFrame(0.25, 0, -0.968246);
    windowFrame(0.25, 0, -0.968246);
    windowFrame(0, 0, -1);
    // A comment ends the current run of frames even though the reading stays the same, which is
    // why "frames 1" appears on both sides of it.
    recorder.comment("S: shake");
    windowFrame(0, 0, -1);
    recorder.finish();
    // Calls after finish() must add nothing, so "quit" stays the last line.
    recorder.frame();
    recorder.back();
    // The first two lines are compared with themselves, which leaves their text open. With empty
    // flags there is no flags line, and the seed follows directly.
    EXPECT_EQ(script, (std::vector<std::string>{
                          script[0],
                          script[1],
                          "seed 4242",
                          "frames 4",
                          "accel 0.25 0 -0.968246",
                          "frames 2",
                          "accel 0 0 -1",
                          "frames 1",
                          "# S: shake",
                          "frames 1",
                          "quit",
                      }));
}

}  // namespace
