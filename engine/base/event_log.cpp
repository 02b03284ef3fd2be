/*
 * Turns events into time-stamped lines and hands them to one process-wide sink. The sink doubles
 * as the on/off switch: while it is empty, write returns before any formatting. The stamp comes
 * from the frame counter, whichever mode the clock is in.
 */
#include "engine/base/event_log.h"

#include <cstdio>

#include "engine/base/clock.h"

namespace engine {
namespace {
EventLog::Sink g_sink;
}

bool EventLog::isOn() {
    return static_cast<bool>(g_sink);
}

void EventLog::setSink(Sink sink) {
    g_sink = std::move(sink);
}

void EventLog::toStdout() {
    g_sink = [](const std::string& line) {
        std::fwrite(line.data(), 1, line.size(), stdout);
        std::fputc('\n', stdout);
        std::fflush(stdout);
    };
}

void EventLog::off() {
    g_sink = nullptr;
}

void EventLog::write(std::string_view text) {
    if (!g_sink) return;
    const uint64_t frame = Clock::frame();
    char stamp[32];
    // Integer arithmetic cuts rather than rounds: frame 61 gives 61 / 60 = 1 and 1 * 1000 / 60 =
    // 16, so the stamp is "1.016 ".
    std::snprintf(stamp, sizeof stamp, "%llu.%03llu ", static_cast<unsigned long long>(frame / 60),
                  static_cast<unsigned long long>((frame % 60) * 1000 / 60));
    std::string line(stamp);
    line.append(text);
    g_sink(line);
}

std::string EventLog::quote(std::string_view word) {
    // An empty word is quoted as "", since it would otherwise vanish from the line.
    bool plain = !word.empty();
    // Unsigned, so that UTF-8 bytes from 0x80 up are not taken for control characters.
    for (unsigned char ch : word) {
        if (ch <= ' ' || ch == '"' || ch == '\\' || ch == 0x7f) plain = false;
    }
    if (plain) return std::string(word);
    std::string out = "\"";
    for (unsigned char ch : word) {
        switch (ch) {
            case '"':
                out += "\\\"";
                break;
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                if (ch < ' ' || ch == 0x7f) {
                    char esc[8];
                    std::snprintf(esc, sizeof esc, "\\x%02x", ch);
                    out += esc;
                } else {
                    out += static_cast<char>(ch);
                }
        }
    }
    out += '"';
    return out;
}

}  // namespace engine
