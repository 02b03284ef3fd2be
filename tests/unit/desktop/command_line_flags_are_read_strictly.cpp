#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hosts/desktop/common/options.h"

namespace {

using desktop::Options;
using desktop::ParsedOptions;

ParsedOptions parse(std::vector<std::string> args) {
    // The first argument stands for the program name, as in main, so the flags under test start at
    // index 1.
    args.insert(args.begin(), "milkatos");
    std::vector<const char*> argv;
    // The pointers borrow the strings in args, so args must not change from here until
    // parseOptions has returned. No null pointer follows the last one, so the parser has to go by
    // the count.
    for (const std::string& a : args) argv.push_back(a.c_str());
    return desktop::parseOptions(static_cast<int>(argv.size()), argv.data(), "/default/assets");
}

TEST(CommandLine, WithoutFlagsOpensTheWindowOnTheDefaults) {
    const ParsedOptions p = parse({});
    ASSERT_EQ(p.error, "");
    EXPECT_FALSE(p.options.headless);
    EXPECT_EQ(p.options.frameWidth, 320);
    EXPECT_EQ(p.options.frameHeight, 480);
    EXPECT_EQ(p.options.maxSeconds, 600);
    // This tells a default of 600 seconds apart from a user who asked for 600.
    EXPECT_FALSE(p.options.maxSecondsGiven);
    EXPECT_EQ(p.options.resources, "/default/assets");
    // These four are empty when their flag is absent, so a progress of 0 that was asked for still
    // differs from no progress at all.
    EXPECT_FALSE(p.options.stage || p.options.progress || p.options.items || p.options.seed);
    EXPECT_EQ(p.options.renderer, desktop::WindowRenderer::Auto);
}

TEST(CommandLine, ReadsEveryFlagOfAHeadlessRun) {
    // Several values sit on the edge of what is accepted: stage 40 is the highest, progress 0 the
    // lowest, and 4294967295 is the largest number that fits 32 unsigned bits. The capital letters
    // in shot.PNG show that the ending is matched without regard to case.
    const ParsedOptions p = parse({"--headless",
                                   "--script",
                                   "a.play",
                                   "--stage",
                                   "40",
                                   "--progress",
                                   "0",
                                   "--items",
                                   "1,3",
                                   "--time-attack",
                                   "--seed",
                                   "4294967295",
                                   "--save-dir",
                                   "/tmp/s",
                                   "--max-seconds",
                                   "12.5",
                                   "--until-clear",
                                   "--screenshot",
                                   "shot.PNG",
                                   "--frame",
                                   "640x1136",
                                   "--resources",
                                   "/r",
                                   "--monkey",
                                   "0.5"});
    ASSERT_EQ(p.error, "");
    const Options& o = p.options;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "a.play");
    EXPECT_EQ(o.stage, 40);
    EXPECT_EQ(o.progress, 0);
    EXPECT_EQ(o.items, (std::vector<int>{1, 3}));
    EXPECT_TRUE(o.timeAttack);
    EXPECT_EQ(o.seed, 4294967295u);
    EXPECT_EQ(o.saveDir, "/tmp/s");
    EXPECT_EQ(o.maxSeconds, 12.5);
    EXPECT_TRUE(o.maxSecondsGiven);
    EXPECT_TRUE(o.untilClear);
    EXPECT_EQ(o.screenshot, "shot.PNG");
    EXPECT_EQ(o.frameWidth, 640);
    EXPECT_EQ(o.frameHeight, 1136);
    EXPECT_EQ(o.resources, "/r");
    EXPECT_EQ(o.monkeySeconds, 0.5);
}

TEST(CommandLine, TakesAValueAfterAnEqualsSignAndLetsTheLastOneWin) {
    // Both spellings of a value may be mixed. Stage is first 2 and then 7, and the repeat replaces
    // the earlier value instead of being an error.
    const ParsedOptions p = parse({"--headless", "--stage=2", "--stage", "7", "--seed=9"});
    ASSERT_EQ(p.error, "");
    EXPECT_EQ(p.options.stage, 7);
    EXPECT_EQ(p.options.seed, 9u);
}

TEST(CommandLine, TakesALanguageCodeInBothPrograms) {
    EXPECT_EQ(parse({}).options.language, "");
    EXPECT_EQ(parse({"--lang", "en"}).options.language, "en");
    EXPECT_EQ(parse({"--headless", "--lang=ja"}).options.language, "ja");
}

TEST(CommandLine, HelpNeedsNothingElse) {
    // Without --help this line would be refused, since --monkey needs --headless; asking for help
    // lifts that demand.
    const ParsedOptions p = parse({"--help", "--monkey", "3"});
    ASSERT_EQ(p.error, "");
    EXPECT_TRUE(p.options.help);
}

// One command line, without the program name, and the complete message it has to produce.
struct BadLine {
    std::vector<std::string> args;
    std::string error;
};

class CommandLineRejects : public testing::TestWithParam<BadLine> {};

TEST_P(CommandLineRejects, WithAMessageThatSaysWhatWasExpected) {
    // The whole message is compared, so rewording an error in the parser means changing its row in
    // the table too.
    EXPECT_EQ(parse(GetParam().args).error, GetParam().error);
}

INSTANTIATE_TEST_SUITE_P(
    BadFlagsAndValues, CommandLineRejects,
    testing::Values(
        BadLine{{"--fast"}, "unknown flag '--fast'"}, BadLine{{"-h"}, "unknown flag '-h'"},
        BadLine{{"stage1.play"}, "unexpected argument 'stage1.play'"},
        BadLine{{"--headless", "--stage"}, "--stage needs a value (N)"},
        BadLine{{"--headless", "--stage", "0"},
                "--stage expects a stage number from 1 to 40, got '0'"},
        BadLine{{"--headless", "--stage", "41"},
                "--stage expects a stage number from 1 to 40, got '41'"},
        BadLine{{"--headless", "--stage", "1.5"},
                "--stage expects a stage number from 1 to 40, got '1.5'"},
        BadLine{{"--headless", "--progress", "-1"},
                "--progress expects a stage count from 0 to 40, got '-1'"},
        BadLine{{"--headless", "--items", "1,,2"},
                "--items expects item ids separated by commas (like 1,3), got '1,,2'"},
        BadLine{{"--headless", "--items", ""},
                "--items expects item ids separated by commas (like 1,3), got ''"},
        BadLine{{"--headless", "--seed", "4294967296"},
                "--seed expects a whole number from 0 to 4294967295, got '4294967296'"},
        BadLine{{"--headless", "--max-seconds", "ten"},
                "--max-seconds expects a number of seconds (0 or more), got 'ten'"},
        BadLine{{"--headless", "--max-seconds", "1e3"},
                "--max-seconds expects a number of seconds (0 or more), got '1e3'"},
        BadLine{{"--headless", "--monkey", "0"},
                "--monkey expects a number of seconds above 0, got '0'"},
        BadLine{{"--headless", "--frame", "320*480"},
                "--frame expects a size in pixels like 320x480, got '320*480'"},
        BadLine{{"--headless", "--frame", "0x480"},
                "--frame expects a size in pixels like 320x480, got '0x480'"},
        BadLine{{"--headless", "--screenshot", "shot.jpg"},
                "--screenshot expects a file name ending in .png, got 'shot.jpg'"},
        // Only letters are taken in either case: a control byte is no dot.
        BadLine{{"--headless", "--screenshot", "shot\x0epng"},
                "--screenshot expects a file name ending in .png, got 'shot\x0epng'"},
        BadLine{{"--headless", "--script", ""}, "--script expects a file name, got ''"},
        BadLine{{"--headless=yes"}, "--headless takes no value"},
        BadLine{{"--script", "a.play"}, "--script needs --headless"},
        BadLine{{"--monkey", "5"}, "--monkey needs --headless"},
        BadLine{{"--headless", "--record", "a.play"}, "--record needs the window, not --headless"},
        BadLine{{"--event-log", "a.log", "--headless"},
                "--event-log needs the window, not --headless"},
        BadLine{{"--record", ""}, "--record expects a file name, got ''"},
        BadLine{{"--renderer", "vulkan"}, "--renderer expects auto, gl or software, got 'vulkan'"},
        BadLine{{"--headless", "--renderer", "gl"}, "--renderer needs the window, not --headless"},
        BadLine{{"--lang", "EN"}, "--lang expects a language code like ja or en, got 'EN'"},
        BadLine{{"--lang", "../ja"}, "--lang expects a language code like ja or en, got '../ja'"},
        BadLine{{"--lang", ""}, "--lang expects a language code like ja or en, got ''"}));

TEST(CommandLine, HelpListsEveryFlagAndTheWindowKeys) {
    const std::string help = desktop::helpText();
    for (const char* word : {"--headless",
                             "--script FILE",
                             "--stage N",
                             "--progress P",
                             "--items A,B",
                             "--time-attack",
                             "--seed S",
                             "--save-dir DIR",
                             "--max-seconds T",
                             "--until-clear",
                             "--screenshot FILE.png",
                             "--frame WxH",
                             "--resources DIR",
                             "--monkey SECONDS",
                             "--record FILE",
                             "--event-log FILE",
                             "--renderer auto|gl|software",
                             "--lang ja|en",
                             "mouse wheel",
                             "M ",
                             "F11, Alt+Enter",
                             "Shift",
                             "Ctrl",
                             "arrow keys",
                             "U ",
                             "F ",
                             "Esc, Backspace",
                             "F12"}) {
        EXPECT_NE(help.find(word), std::string::npos) << word;
    }
    EXPECT_EQ(desktop::usageLine().rfind("usage: milkatos ", 0), 0u);
}

}  // namespace
