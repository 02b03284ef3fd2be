#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// What a tester wants to see of a run, one line per event: "<game time> <kind> <args...>".
// Off unless a host turns it on; callers check isOn() first so a closed log costs a branch.
class EventLog {
  public:
    using Sink = std::function<void(const std::string& line)>;

    static bool isOn();
    // Lines go to `sink` (without the newline); an empty sink turns the log off.
    static void setSink(Sink sink);
    // Lines go to stdout, flushed at each line.
    static void toStdout();
    static void off();

    // Writes "<N/60 with three decimals> <text>".
    static void write(std::string_view text);
    // A word as it appears in the log: unchanged when it has no spaces or special characters,
    // otherwise in double quotes with C-style escapes.
    static std::string quote(std::string_view word);
};

}  // namespace engine
