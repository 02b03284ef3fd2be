/*
 * Compares the milkatos_ math functions with the C library's. Spread supplies repeatable
 * arguments, ulpsApart measures the gap between two results in representable doubles, and most
 * checks allow kMostUlps of it. Powers get a wider allowance, and the last test compares edge
 * values exactly.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

#include "engine/base/portable_math.h"

namespace {

// How many doubles lie between a and b (0 when they are the same number).
uint64_t ulpsApart(double a, double b) {
    if (a == b) return 0;
    // Maps the bits to integers that rise with the number, so neighbouring doubles differ by one
    // even across zero. Negative doubles read as integers run backwards: -0.0 is INT64_MIN and
    // becomes 0, and the next double below it becomes -1.
    auto ordered = [](double d) {
        int64_t bits;
        std::memcpy(&bits, &d, sizeof bits);
        return bits < 0 ? INT64_MIN - bits : bits;
    };
    const int64_t x = ordered(a), y = ordered(b);
    return static_cast<uint64_t>(x > y ? x - y : y - x);
}

// A repeatable spread of arguments: no two runs, machines or C libraries see other numbers.
struct Spread {
    // The state must not be zero: shifts and exclusive ors of zero give zero again, and next would
    // return low for good.
    uint64_t state = 0x9e3779b97f4a7c15u;
    double next(double low, double high) {
        state ^= state << 13;
        state ^= state >> 7;
        state ^= state << 17;
        // Dropping 11 bits leaves 53, as many as a double holds exactly; divided by 2 to the 53rd
        // they give a fraction from 0 up to but not including 1.
        return low + (high - low) * (static_cast<double>(state >> 11) / 9007199254740992.0);
    }
};

constexpr uint64_t kMostUlps = 2;

TEST(PortableMath, SinesAndCosinesAreWithinTwoUnitsInTheLastPlace) {
    Spread spread;
    for (int i = 0; i < 100000; ++i) {
        const double x = spread.next(-1000, 1000);
        ASSERT_LE(ulpsApart(milkatos_sin(x), std::sin(x)), kMostUlps) << x;
        ASSERT_LE(ulpsApart(milkatos_cos(x), std::cos(x)), kMostUlps) << x;
    }
    // Near the multiples of pi/2, where a careless reduction loses every bit.
    for (int k = -64; k <= 64; ++k) {
        // The product is only close to a multiple of pi/2, so where the sine or cosine nears zero
        // the right answer is a tiny number, about 1.2e-16 for the sine at k = 2, and the limit
        // applies to its last digits.
        const double x = k * 1.5707963267948966;
        EXPECT_LE(ulpsApart(milkatos_sin(x), std::sin(x)), kMostUlps) << x;
        EXPECT_LE(ulpsApart(milkatos_cos(x), std::cos(x)), kMostUlps) << x;
    }
}

TEST(PortableMath, ArcTangentsAreWithinTwoUnitsInTheLastPlace) {
    Spread spread;
    for (int i = 0; i < 100000; ++i) {
        const double y = spread.next(-50, 50), x = spread.next(-50, 50);
        ASSERT_LE(ulpsApart(milkatos_atan2(y, x), std::atan2(y, x)), kMostUlps) << y << " " << x;
        ASSERT_LE(ulpsApart(milkatos_atan(y), std::atan(y)), kMostUlps) << y;
    }
}

TEST(PortableMath, ExponentialsAndLogarithmsAreWithinTwoUnitsInTheLastPlace) {
    Spread spread;
    for (int i = 0; i < 100000; ++i) {
        const double x = spread.next(-700, 700);
        ASSERT_LE(ulpsApart(milkatos_exp(x), std::exp(x)), kMostUlps) << x;
        // Taking exp of an even spread gives arguments of very different sizes, from about e^-700
        // to e^700, where an even spread of p itself would hold almost no small ones.
        const double p = std::exp(spread.next(-700, 700));
        ASSERT_LE(ulpsApart(milkatos_log(p), std::log(p)), kMostUlps) << p;
    }
}

// exp(y log x) loses about |y log x| units more; within that for the powers physics takes.
TEST(PortableMath, PowersOfTheSizesPhysicsTakesAreClose) {
    Spread spread;
    for (int i = 0; i < 100000; ++i) {
        const double x = spread.next(0, 4), y = spread.next(-3, 3);
        // The tolerance grows with the result: for 4 to the 3rd, 64, it is 6.4e-13.
        ASSERT_NEAR(milkatos_pow(x, y), std::pow(x, y), 1e-14 * std::pow(x, y)) << x << " " << y;
    }
    EXPECT_LE(ulpsApart(milkatos_pow(0.9, 60), std::pow(0.9, 60)), 64u);
}

TEST(PortableMath, TheEdgesAreTheCLibrarysEdges) {
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double got, want;
    };
    const Case cases[] = {
        {milkatos_sin(0.0), 0.0},
        {milkatos_cos(0.0), 1.0},
        {milkatos_atan2(0.0, -1.0), std::atan2(0.0, -1.0)},
        {milkatos_atan2(-0.0, -1.0), std::atan2(-0.0, -1.0)},
        {milkatos_atan2(1.0, 0.0), std::atan2(1.0, 0.0)},
        {milkatos_atan2(inf, -inf), std::atan2(inf, -inf)},
        {milkatos_exp(0.0), 1.0},
        {milkatos_exp(-inf), 0.0},
        {milkatos_exp(800.0), inf},
        {milkatos_log(1.0), 0.0},
        {milkatos_log(0.0), -inf},
        {milkatos_pow(2.0, 10.0), 1024.0},
        {milkatos_pow(-2.0, 3.0), -8.0},
        {milkatos_pow(0.0, -1.0), inf},
        {milkatos_pow(1.0, inf), 1.0},
        {milkatos_pow(-1.0, inf), 1.0},
        {milkatos_acos(1.0), 0.0},
        {milkatos_asin(1.0), std::asin(1.0)},
    };
    // Equality treats 0.0 and -0.0 as the same, and a NaN equals nothing, so the NaN results are
    // checked separately below.
    for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
    EXPECT_TRUE(std::isnan(milkatos_sin(inf)));
    EXPECT_TRUE(std::isnan(milkatos_log(-1.0)));
    EXPECT_TRUE(std::isnan(milkatos_pow(-2.0, 0.5)));
    EXPECT_TRUE(std::isnan(milkatos_acos(1.5)));
}

}  // namespace
