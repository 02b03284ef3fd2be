/*
 * Checks the script lines that steer the run itself: seed, unfocus, focus and quit. The first half
 * reads texts and looks at the parsed script and its error messages. The second half plays
 * hand-made steps through a StepPlayer whose host callback stops and starts the Director, then
 * counts the frames that passed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "hosts/desktop/script/script_reader.h"
#include "hosts/desktop/script/step_player.h"
#include "support/engine_fixture.h"

namespace {

using desktop::ScriptStep;
using Kind = ScriptStep::Kind;

TEST(WindowScriptLines, ReadTheSeedOnceAndTheFocusAndQuitAsSteps) {
    const desktop::Script s =
        desktop::readScript("seed 4294967295\nunfocus\nfocus  # back again\nquit\n", "s.play");
    ASSERT_EQ(s.error, "");
    // The seed is a property of the script and makes no step, so four lines give three steps. The
    // value is the largest that 32 bits hold.
    EXPECT_EQ(s.seed, std::optional<uint32_t>(4294967295u));
    ASSERT_EQ(s.steps.size(), 3u);
    EXPECT_EQ(s.steps[0].kind, Kind::Unfocus);
    EXPECT_EQ(s.steps[1].kind, Kind::Focus);
    EXPECT_EQ(s.steps[2].kind, Kind::Quit);
    EXPECT_EQ(s.steps[2].line, 4);
    // A script without a seed line must be told apart from one that says seed 0, hence the
    // optional.
    EXPECT_EQ(desktop::readScript("tap 1 1\n", "s.play").seed, std::nullopt);
}

struct BadLine {
    const char* text;
    const char* error;
};

class BadWindowScriptLines : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadWindowScriptLines, AreErrorsWithTheirLineNumber) {
    EXPECT_EQ(desktop::readScript(GetParam().text, "s.play").error, GetParam().error);
}

// 4294967296 is one more than 32 bits hold and must be refused, not wrapped round to 0.
INSTANTIATE_TEST_SUITE_P(
    Table, BadWindowScriptLines,
    ::testing::Values(
        BadLine{"seed 1\nseed 2\n", "s.play:2: expected one 'seed' line, got a second"},
        BadLine{"seed 4294967296\n",
                "s.play:1: expected a whole number from 0 to 4294967295 for S in 'seed S', got "
                "'4294967296'"},
        BadLine{"seed -1\n",
                "s.play:1: expected a whole number from 0 to 4294967295 for S in 'seed S', got "
                "'-1'"},
        BadLine{"unfocus now\n", "s.play:1: expected 'unfocus' (0 values after 'unfocus'), got 1"},
        BadLine{"quit 1\n", "s.play:1: expected 'quit' (0 values after 'quit'), got 1"}));

class FocusSteps : public milkatos::test::EngineTest {
  protected:
    void play(const std::vector<ScriptStep>& steps) {
        // The player asks the first callback for the frame at which the run ends, and hands the
        // second the steps that the host must carry out.
        desktop::StepPlayer player([this] { return stop; },
                                   [this](const ScriptStep& s) { host(s); });
        for (const ScriptStep& s : steps) {
            // A false answer means the run is over, so the remaining steps must not be played.
            if (!player.play(s)) break;
        }
    }
    // As the runner does: the game stops while it is in the background.
    void host(const ScriptStep& s) {
        engine::Director& d = engine::Director::shared();
        if (s.kind == Kind::Unfocus) d.stopAnimation();
        if (s.kind == Kind::Focus) d.startAnimation();
        // Setting the end to the current frame makes the run count as finished from here on.
        if (s.kind == Kind::Quit) stop = d.getFrameCount();
        seen.push_back(s.kind);
    }
    // The largest value stands for no end until a quit step sets one.
    uint64_t stop = UINT64_MAX;
    std::vector<Kind> seen;
};

TEST_F(FocusSteps, PassNoFramesWhileTheGameIsInTheBackground) {
    // 3 frames before and 2 after make 5; the 50 in the background add none. Frame steps are
    // handled by the player and don't reach the host, so they are missing from seen.
    play({ScriptStep::advance(3), ScriptStep::focus(false), ScriptStep::advance(50),
          ScriptStep::focus(true), ScriptStep::advance(2)});
    EXPECT_EQ(engine::Director::shared().getFrameCount(), 5u);
    EXPECT_EQ(seen, (std::vector<Kind>{Kind::Unfocus, Kind::Focus}));
}

TEST_F(FocusSteps, QuitEndsTheRunBeforeTheLinesAfterIt) {
    play({ScriptStep::advance(2), ScriptStep::quit(), ScriptStep::advance(5), ScriptStep::back()});
    EXPECT_EQ(engine::Director::shared().getFrameCount(), 2u);
    EXPECT_EQ(seen, (std::vector<Kind>{Kind::Quit}));
}

}  // namespace
