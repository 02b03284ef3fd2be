/*
 * Feeds short script texts to readScript and compares the flat list of steps that comes back.
 * Waits, taps, drags, pinches and repeats are expanded into plain touch and frame steps at 60
 * frames to the second, and a step keeps the number of the line it was made from. Good scripts
 * mostly go through the steps helper, which also demands an empty error, while bad ones run
 * through a table of exact messages. The last tests read by path, where an error names the path
 * but no line.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/desktop/script/script_reader.h"

namespace {

using desktop::ScriptStep;
using Phase = engine::TouchDispatcher::Phase;

// EXPECT is used since gtest's ASSERT macros need a function returning void. A script that fails
// to read is reported here and its steps still go back to the caller for comparison.
std::vector<ScriptStep> steps(const std::string& text) {
    desktop::Script s = desktop::readScript(text, "t.play");
    EXPECT_EQ(s.error, "");
    return s.steps;
}

TEST(Scripts, IgnoreCommentsBlankLinesAndSurroundingSpace) {
    EXPECT_EQ(steps("# a whole-line comment\n\n   \t\n  back   # after a command\r\n"),
              std::vector<ScriptStep>{ScriptStep::back(4)});
}

TEST(Scripts, TurnEachSimpleCommandIntoOneStep) {
    // The last argument of each expected step is its line in the script. The numbers also cover a
    // leading sign and a missing leading zero: +1 reads as 1 and .5 as 0.5.
    EXPECT_EQ(steps("down 3 10 20.5\nmove 3 -4 .5\nup 9 +1 2\naccel 0.5 -1 0\nsolve\nframes 7\n"),
              (std::vector<ScriptStep>{
                  ScriptStep::touch(Phase::Began, 3, 10, 20.5, 1),
                  ScriptStep::touch(Phase::Moved, 3, -4, 0.5, 2),
                  ScriptStep::touch(Phase::Ended, 9, 1, 2, 3),
                  ScriptStep::accel(0.5, -1, 0, 4),
                  ScriptStep::solve(5),
                  ScriptStep::advance(7, 6),
              }));
    // The flag comes from the solve line in the text, so a caller can ask for it without searching
    // the steps.
    EXPECT_TRUE(desktop::readScript("solve\n", "t.play").usesSolve);
    EXPECT_FALSE(desktop::readScript("back\n", "t.play").usesSolve);
}

TEST(Scripts, RoundWaitsToWholeFrames) {
    struct Case {
        const char* wait;
        uint64_t frames;
    };
    // Seconds times 60, rounded to the nearest frame: 0.008 gives 0.48 and so 0, 0.009 gives 0.54
    // and so 1. 0.0250 gives 1.5, and the half goes up to 2. A wait that rounds to 0 still leaves
    // a step of no frames.
    for (const Case& c : {Case{"0", 0}, Case{"0.008", 0}, Case{"0.009", 1}, Case{"1", 60},
                          Case{"2.5", 150}, Case{"0.0250", 2}}) {
        EXPECT_EQ(steps(std::string("wait ") + c.wait),
                  std::vector<ScriptStep>{ScriptStep::advance(c.frames, 1)})
            << c.wait;
    }
}

TEST(Scripts, TapIsDownAFrameUpAFrame) {
    // The frame between touch and lift lets the game see the finger down, and the one after the
    // lift keeps a following tap from starting in the same frame. All four steps carry the line of
    // the tap.
    EXPECT_EQ(steps("tap 160 240"), (std::vector<ScriptStep>{
                                        ScriptStep::touch(Phase::Began, 0, 160, 240, 1),
                                        ScriptStep::advance(1, 1),
                                        ScriptStep::touch(Phase::Ended, 0, 160, 240, 1),
                                        ScriptStep::advance(1, 1),
                                    }));
}

TEST(Scripts, DragMovesOncePerFrameAndArrivesAfterItsTime) {
    // 0.05 s times 60 is 3 moves, each a third of the way: (10,20), (20,40), (30,60). The press
    // and the lift add a frame each, so the whole drag takes 5 frames.
    const std::vector<ScriptStep> s = steps("drag 0 0 30 60 0.05");  // 3 frames of moves
    EXPECT_EQ(s, (std::vector<ScriptStep>{
                     ScriptStep::touch(Phase::Began, 0, 0, 0, 1),
                     ScriptStep::advance(1, 1),
                     ScriptStep::touch(Phase::Moved, 0, 10, 20, 1),
                     ScriptStep::advance(1, 1),
                     ScriptStep::touch(Phase::Moved, 0, 20, 40, 1),
                     ScriptStep::advance(1, 1),
                     ScriptStep::touch(Phase::Moved, 0, 30, 60, 1),
                     ScriptStep::advance(1, 1),
                     ScriptStep::touch(Phase::Ended, 0, 30, 60, 1),
                     ScriptStep::advance(1, 1),
                 }));
}

TEST(Scripts, PinchMovesBothFingersHorizontallyUntilTheirNewDistance) {
    // The centre is (100,200) and the distance grows from 40 to 80, half of it to each side. The
    // fingers start at x 80 and 120; after the first of 2 moves the distance is 60, which puts
    // them at 70 and 130. Both fingers move before the frame passes, so the game never gets a
    // frame with one of them left behind.
    const std::vector<ScriptStep> s = steps("pinch 100 200 40 80 0.0333");  // 2 frames of moves
    EXPECT_EQ(s, (std::vector<ScriptStep>{
                     ScriptStep::touch(Phase::Began, 0, 80, 200, 1),
                     ScriptStep::touch(Phase::Began, 1, 120, 200, 1),
                     ScriptStep::advance(1, 1),
                     ScriptStep::touch(Phase::Moved, 0, 70, 200, 1),
                     ScriptStep::touch(Phase::Moved, 1, 130, 200, 1),
                     ScriptStep::advance(1, 1),
                     ScriptStep::touch(Phase::Moved, 0, 60, 200, 1),
                     ScriptStep::touch(Phase::Moved, 1, 140, 200, 1),
                     ScriptStep::advance(1, 1),
                     ScriptStep::touch(Phase::Ended, 0, 60, 200, 1),
                     ScriptStep::touch(Phase::Ended, 1, 140, 200, 1),
                     ScriptStep::advance(1, 1),
                 }));
}

TEST(Scripts, ExpandNestedRepeats) {
    const std::vector<ScriptStep> s = steps(
        "repeat 2\n"
        "  back\n"
        "  repeat 3   # inner\n"
        "    frames 1\n"
        "  end\n"
        "end\n"
        "repeat 0\n"
        "  solve\n"
        "end\n");
    const ScriptStep b = ScriptStep::back(2), f = ScriptStep::advance(1, 4);
    EXPECT_EQ(s, (std::vector<ScriptStep>{b, f, f, f, b, f, f, f}));
}

struct BadScript {
    std::string text;
    std::string error;
};

// Each row goes through the same two checks, so a new kind of error needs a row and no new test.
class BadScripts : public testing::TestWithParam<BadScript> {};

TEST_P(BadScripts, StopBeforeTheRunWithTheFileLineAndWhatWasExpected) {
    const desktop::Script s = desktop::readScript(GetParam().text, "road.play");
    EXPECT_EQ(s.error, GetParam().error);
    // A script with an error hands back no steps at all, not even those of the good lines before
    // it, so half a script can't be played by mistake.
    EXPECT_TRUE(s.steps.empty());
}

// Commands are matched by case, and numbers with exponents or nan are refused. An end closes the
// innermost repeat, so the outer one is reported as open. The step limit counts expanded steps: 3
// times 400000 is 1200000, blamed on the outer repeat because the inner one fits. A pinch of 5556
// s has 333360 moves of 3 steps plus 6 for press and lift, 1000086 in all, while 5555 s would make
// 999906. An unknown word is quoted up to 40 characters.
INSTANTIATE_TEST_SUITE_P(
    EveryKindOfBadLine, BadScripts,
    testing::Values(
        BadScript{
            "wait 1\njump 3\n",
            "road.play:2: expected a command (wait, frames, down, move, up, tap, drag, pinch, "
            "accel, back, solve, unfocus, focus, quit, seed, repeat, end), got 'jump'"},
        BadScript{"TAP 1 2",
                  "road.play:1: expected a command (wait, frames, down, move, up, tap, "
                  "drag, pinch, accel, back, solve, unfocus, focus, quit, seed, repeat, end), "
                  "got 'TAP'"},
        BadScript{"\n\ndown 0 10\n",
                  "road.play:3: expected 'down ID X Y' (3 values after 'down'), got 2"},
        BadScript{"back now", "road.play:1: expected 'back' (0 values after 'back'), got 1"},
        BadScript{"wait", "road.play:1: expected 'wait S' (1 value after 'wait'), got 0"},
        BadScript{"tap 10 abc", "road.play:1: expected a number for Y in 'tap X Y', got 'abc'"},
        BadScript{"tap 1e2 5", "road.play:1: expected a number for X in 'tap X Y', got '1e2'"},
        BadScript{"move 0 nan 5",
                  "road.play:1: expected a number for X in 'move ID X Y', got 'nan'"},
        BadScript{
            "down 10 1 1",
            "road.play:1: expected a finger id from 0 to 9 for ID in 'down ID X Y', got '10'"},
        BadScript{"up -1 1 1",
                  "road.play:1: expected a finger id from 0 to 9 for ID in 'up ID X Y', got '-1'"},
        BadScript{"wait -1",
                  "road.play:1: expected a number of 0 or more for S in 'wait S', got '-1'"},
        BadScript{"frames 2.5",
                  "road.play:1: expected a whole number from 0 to 60000000 for N in 'frames N', "
                  "got '2.5'"},
        BadScript{
            "repeat x\nend",
            "road.play:1: expected a whole number from 0 to 1000000 for N in 'repeat N', got 'x'"},
        BadScript{"wait 1\nrepeat 2\n  tap 1 1\nrepeat 3\nend\n",
                  "road.play:2: expected an 'end' to close this 'repeat'"},
        BadScript{"tap 1 1\nend\n",
                  "road.play:2: expected a command, got 'end' with no 'repeat' open"},
        BadScript{
            "repeat 3\nrepeat 400000\nback\nend\nend\n",
            "road.play:1: expected a script of at most 1000000 steps, but this 'repeat' makes "
            "more"},
        BadScript{"wait 1\ndrag 0 0 10 10 999999\n",
                  "road.play:2: expected a script of at most 1000000 steps, but this 'drag' makes "
                  "more"},
        BadScript{"pinch 160 240 10 100 5556\n",
                  "road.play:1: expected a script of at most 1000000 steps, but this 'pinch' makes "
                  "more"},
        // The steps of the blocks around a repeat count towards the limit too.
        BadScript{
            "repeat 2\nframes 1\nrepeat 1000000\nframes 1\nend\nend\n",
            "road.play:3: expected a script of at most 1000000 steps, but this 'repeat' makes "
            "more"},
        BadScript{std::string(100, 'x') + " 1",
                  "road.play:1: expected a command (wait, frames, down, move, up, tap, drag, "
                  "pinch, accel, back, solve, unfocus, focus, quit, seed, repeat, end), got '" +
                      std::string(40, 'x') + "...'"}));

TEST(Scripts, DeepNestingExpandsAsShallowDoes) {
    std::string text;
    // A reader that called itself for each open block would go 10000 calls deep here. The limit is
    // on the steps made, not on the nesting, and this script makes just one.
    for (int i = 0; i < 10000; ++i) text += "repeat 1\n";
    text += "back\n";
    for (int i = 0; i < 10000; ++i) text += "end\n";
    const desktop::Script s = desktop::readScript(text, "deep.play");
    EXPECT_EQ(s.error, "");
    EXPECT_EQ(s.steps, std::vector<ScriptStep>{ScriptStep::back(10001)});
}

// An endless file stops at the limit instead of filling the memory.
TEST(Scripts, AFileLargerThanAnyScriptIsRefused) {
    // The device never reaches an end and has no size to ask for beforehand, so the limit has to
    // be applied while reading.
    EXPECT_EQ(desktop::readScriptFile("/dev/zero").error,
              "/dev/zero: expected a script of at most 64 MiB");
}

TEST(Scripts, AMissingFileIsAnErrorToo) {
    // The failure comes back in the error field like a bad line does, so callers have one place to
    // look.
    EXPECT_EQ(desktop::readScriptFile("/no/such/file.play").error,
              "/no/such/file.play: expected a readable script file");
}

}  // namespace
