/*
 * Wraps one shared std::mt19937 in C functions, so a draw through any of them advances the same
 * sequence.
 */
#include "game/util/mersenne_twister.h"

#include <random>

namespace {
std::mt19937& generator() {
    // Built on first use, with the library's default seed until init_genrand() runs.
    static std::mt19937 mt;
    return mt;
}
}  // namespace

extern "C" {

void init_genrand(unsigned long seed) {
    generator().seed(static_cast<std::mt19937::result_type>(seed & 0xffffffffUL));
}

unsigned long genrand_int32(void) {
    return generator()();
}

double genrand_real1(void) {
    return static_cast<double>(genrand_int32()) * (1.0 / 4294967295.0);
}

uint32_t MT_rand(void) {
    return static_cast<uint32_t>(genrand_int32());
}

float MT_randf(void) {
    return static_cast<float>(genrand_real1());
}
}
