#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace desktop {

// Everything the command line of the desktop program can say.
// What draws the window. `Auto` takes OpenGL when the machine has a GPU and the game's own
// software renderer when it has none (the GL driver would then be a software rasteriser too,
// slower to start and several times heavier).
enum class WindowRenderer { Auto, Gl, Software };

struct Options {
    bool help = false;
    bool headless = false;
    std::string script;           // empty: no script
    std::optional<int> stage;     // 1-40
    std::optional<int> progress;  // highest stage cleared, 0-40
    std::optional<std::vector<int>> items;
    bool timeAttack = false;
    std::optional<uint32_t> seed;
    std::string saveDir;      // empty: a fresh temporary folder (headless) or the user's
                              // data folder (window)
    double maxSeconds = 600;  // game time at which the run stops (window: real time)
    bool maxSecondsGiven = false;
    bool untilClear = false;
    std::string screenshot;  // empty: none
    int frameWidth = 320;    // pixels
    int frameHeight = 480;
    bool frameGiven = false;
    std::string resources;  // the folder holding resources-sd/ and resources-hd/
    std::string language;   // a language code; empty: the system's
    std::optional<double> monkeySeconds;
    bool monkeyInStage = false;
    std::string record;    // the window: write the session as a script here; empty: none
    std::string eventLog;  // the window: write the event log here; empty: none
    WindowRenderer renderer = WindowRenderer::Auto;
};

struct ParsedOptions {
    Options options;
    std::string error;  // empty when the command line was good
};

// Reads argv[1..argc-1]. `defaultResources` fills Options::resources when --resources is absent.
ParsedOptions parseOptions(int argc, const char* const* argv, const std::string& defaultResources);

// "usage: milkatos [--headless] ...", one line.
std::string usageLine();
// Every flag and, for the window, every key; ends with a newline.
std::string helpText();

// What a program that answers the command line itself does first: prints the error with the usage
// line (status 2) or the help (status 0) and gives the status to exit with; nothing for a run.
std::optional<int> answerHelpOrError(const ParsedOptions& parsed);

}  // namespace desktop
