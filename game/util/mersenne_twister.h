#pragma once

#include <cstdint>

// The shared MT19937 source with the reference routines' names and seeding; seeded once at
// launch by setup_random_seed(). Main thread only.
extern "C" {
void init_genrand(unsigned long seed);
// A 32-bit draw (the high bits of `unsigned long` stay zero).
unsigned long genrand_int32(void);
// The 32-bit draw × 1/4294967295: in [0, 1], both ends included.
double genrand_real1(void);
uint32_t MT_rand(void);
// genrand_real1() in single precision.
float MT_randf(void);
}
