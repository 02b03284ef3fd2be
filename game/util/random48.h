#pragma once

#include <cstdlib>

// A draw of the C library's 48-bit generator in [0, 1): lrand48() × 2⁻³¹.
inline float uniform48() {
    return static_cast<float>(static_cast<double>(lrand48()) / 2147483648.0);
}
