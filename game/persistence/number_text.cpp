/*
 * Parses through the wider type first, so the int version can check its limits before narrowing:
 * 3000000000 becomes 2147483647.
 */
#include "game/persistence/number_text.h"

#include <climits>
#include <cstdlib>

int parseIntClamped(const char* text) {
    const long long value = parseLongLongClamped(text);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

long long parseLongLongClamped(const char* text) {
    // strtoll itself saturates at LLONG_MIN/LLONG_MAX on overflow.
    return text ? std::strtoll(text, nullptr, 10) : 0;
}
