/*
 * A fixed seed wins, 0 included, because the optional tells "set" from "unset"; otherwise each
 * call reads the clock anew.
 */
#include "engine/base/random_seed.h"

#include <ctime>
#include <optional>

namespace engine {
namespace {
std::optional<uint32_t> g_seed;
}

uint32_t launchSeed() {
    if (g_seed) return *g_seed;
    return static_cast<uint32_t>(std::time(nullptr));
}

void setLaunchSeed(uint32_t seed) {
    g_seed = seed;
}
void clearLaunchSeed() {
    g_seed.reset();
}

}  // namespace engine
