#pragma once

#include <string_view>

namespace desktop {

// True for an event-log line that says a stage has reached its cleared state:
// "<time> stage N state FROM 101".
bool isStageClearLine(std::string_view line);

}  // namespace desktop
