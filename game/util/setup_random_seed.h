#pragma once

// Seeds both random generators (the Mersenne Twister and the C library's srand48/lrand48) from
// engine::launchSeed(). The one place that seeds them; call once at launch.
void setup_random_seed();
