/*
 * Keeps a frame counter and a mode flag; now() follows the counter in fixed-step mode and a steady
 * clock otherwise, so fixed time stands still until setFrame moves it.
 */
#include "engine/base/clock.h"

#include <chrono>

namespace engine {
namespace {
bool g_fixed = true;
uint64_t g_frame = 0;
// Real time counts from the moment this is initialised, not from the first frame.
const auto g_start = std::chrono::steady_clock::now();
}  // namespace

void Clock::useFixedStep() {
    g_fixed = true;
}
void Clock::useRealTime() {
    g_fixed = false;
}
bool Clock::isFixedStep() {
    return g_fixed;
}

double Clock::now() {
    if (g_fixed) return gameTime();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - g_start).count();
}

uint64_t Clock::frame() {
    return g_frame;
}
void Clock::setFrame(uint64_t frame) {
    g_frame = frame;
}
double Clock::gameTime() {
    return static_cast<double>(g_frame) / 60.0;
}

}  // namespace engine
