#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "hosts/desktop/script/script_step.h"

namespace desktop {

// A whole script, repeats expanded, compound gestures broken into primitive steps.
struct Script {
    std::vector<ScriptStep> steps;
    bool usesSolve = false;
    std::optional<uint32_t> seed;  // from a 'seed' line: the run's seed when --seed is not given
    std::string error;  // "FILE:LINE: expected ..." when the script is bad; then steps is empty
};

// The most steps a script may expand to; more is taken for a mistake in a repeat count.
inline constexpr size_t kMostScriptSteps = 1'000'000;
// The longest script file read: far more than a million steps take to write.
inline constexpr size_t kMostScriptBytes = size_t{64} << 20;

// Reads the text of a script; `fileName` only names it in messages.
Script readScript(std::string_view text, const std::string& fileName);
// Reads the file at `path`; an unreadable file is an error like a bad line.
Script readScriptFile(const std::string& path);

}  // namespace desktop
