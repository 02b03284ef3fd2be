/*
 * Checks the generator against known draws, then its real-valued forms and the shared seeding. The
 * generator's state is global, so seeding again replays the sequence, and the cases use this to
 * compare different routes to the same draw.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <vector>

#include "engine/base/random_seed.h"
#include "game/util/mersenne_twister.h"
#include "game/util/setup_random_seed.h"

namespace {
std::vector<unsigned long> firstDraws(int count) {
    std::vector<unsigned long> draws;
    for (int i = 0; i < count; ++i) draws.push_back(genrand_int32());
    return draws;
}
}  // namespace

TEST(MersenneTwister, ReferenceSeedingGivesTheReferenceSequence) {
    init_genrand(5489);
    EXPECT_EQ(firstDraws(3), (std::vector<unsigned long>{3499211612UL, 581869302UL, 3890346734UL}));
    init_genrand(5489);
    // Throws away 9999 draws so that the next one is the 10000th, the usual check value for this
    // seed.
    for (int i = 1; i < 10000; ++i) genrand_int32();
    EXPECT_EQ(genrand_int32(), 4123659995UL);
}

TEST(MersenneTwister, RealDrawsAreTheIntegerDrawOverTheLargestOne) {
    init_genrand(1234);
    const unsigned long draw = genrand_int32();
    init_genrand(1234);
    EXPECT_DOUBLE_EQ(genrand_real1(), static_cast<double>(draw) / 4294967295.0);
    init_genrand(1234);
    EXPECT_EQ(MT_rand(), draw);
    init_genrand(1234);
    EXPECT_FLOAT_EQ(MT_randf(), static_cast<float>(static_cast<double>(draw) / 4294967295.0));
    for (int i = 0; i < 1000; ++i) {
        const float f = MT_randf();
        ASSERT_GE(f, 0.0f);
        // The divisor is the largest draw, 2^32 - 1, so 1.0 itself can occur.
        ASSERT_LE(f, 1.0f);
    }
}

TEST(RandomSeedSetup, SeedsBothGeneratorsFromTheLaunchSeed) {
    engine::setLaunchSeed(42);
    setup_random_seed();
    const std::vector<unsigned long> mt = firstDraws(3);
    const long r48 = lrand48();
    // The draws are already stored, so the launch seed is cleared before it can reach other tests.
    engine::clearLaunchSeed();

    init_genrand(42);
    EXPECT_EQ(firstDraws(3), mt);
    srand48(42);
    EXPECT_EQ(lrand48(), r48);
}
