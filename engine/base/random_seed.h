#pragma once

#include <cstdint>

namespace engine {

// The seed both random generators receive at launch: the wall clock in whole seconds, unless a
// host fixed it (the runner's --seed).
uint32_t launchSeed();
void setLaunchSeed(uint32_t seed);
void clearLaunchSeed();

}  // namespace engine
