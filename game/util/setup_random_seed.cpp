/*
 * Feeds one launch seed to both generators, so the same seed repeats both sequences.
 */
#include "game/util/setup_random_seed.h"

#include <stdlib.h>

#include "engine/base/random_seed.h"
#include "game/util/mersenne_twister.h"

void setup_random_seed() {
    const uint32_t seed = engine::launchSeed();
    init_genrand(seed);
    srand48(static_cast<long>(seed));
}
