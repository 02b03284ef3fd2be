/*
 * Writes prefix, message and newline in turn, so callers leave the newline out of their format.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>

namespace engine {

void logWarning(const char* format, ...) {
    std::fputs("milkatos: warning: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputc('\n', stderr);
}

}  // namespace engine
