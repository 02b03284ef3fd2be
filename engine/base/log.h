#pragma once

namespace engine {

// One line on stderr, "milkatos: warning: ...". For bad data a person should know about.
void logWarning(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace engine
