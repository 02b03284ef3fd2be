#pragma once

#include <functional>
#include <string>

namespace desktop {

// Reads one environment variable: its value, or null when it is not set.
using EnvironmentLookup = std::function<const char*(const char* name)>;

// The language the desktop game speaks: `asked` (--lang) when it is not empty; otherwise the
// system's, from the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty ("ja_JP.UTF-8"
// gives "ja"): Japanese for "ja...", a language whose table the resources hold for its own code,
// English for any other (and for "C" and "POSIX"). Asked after the resource root is set.
std::string chooseLanguage(const std::string& asked, const EnvironmentLookup& environment);

// chooseLanguage with the process's own environment.
std::string chooseLanguage(const std::string& asked);

}  // namespace desktop
