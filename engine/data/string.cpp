/*
 * Builds text objects and reads numbers from the front of their text.
 */
#include "engine/data/string.h"

#include <climits>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>

namespace engine {

String* String::create(const std::string& text) {
    return engine::create<String>(text);
}

String* String::createWithFormat(const char* format, ...) {
    std::string text;
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass needs its own copy.
    va_copy(again, args);
    const int needed = format ? std::vsnprintf(nullptr, 0, format, args) : -1;
    if (needed > 0) {
        // One more for the terminator that vsnprintf writes: 3/10 needs 4 characters, so the
        // buffer gets 5 and is then cut to 4.
        text.resize(static_cast<size_t>(needed) + 1);
        std::vsnprintf(text.data(), text.size(), format, again);
        text.resize(static_cast<size_t>(needed));
    }
    va_end(again);
    va_end(args);
    return create(text);
}

bool String::init(const std::string& text) {
    text_ = text;
    return true;
}

int String::intValue() const {
    const long long value = std::strtoll(text_.c_str(), nullptr, 10);
    // strtoll stops at the ends of long long, and these tests narrow that to int: 3000000000 gives
    // INT_MAX.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

double String::doubleValue() const {
    return std::strtod(text_.c_str(), nullptr);
}

}  // namespace engine
