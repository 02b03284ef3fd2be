/*
 * Computes the elementary functions by shrinking the argument to a small range, evaluating a
 * polynomial there and undoing the shrinking. Sine and cosine share reduce() and two kernels,
 * chosen by quadrant; asin and acos go through atan2, which goes through atan; pow ends in exp of
 * y times log x when no special case applies. Special values are tested first, in an order the
 * later steps rely on. Many sums are grouped to recover rounding errors, so algebraically equal
 * rewrites can change the results. There is no mutable shared state.
 */
#include "engine/base/portable_math.h"

#include <cmath>
#include <limits>

// The classic polynomial forms of these functions (Cody and Waite's argument reduction, minimax
// polynomials on a reduced range), written with nothing whose result a C library chooses:
// only +, -, *, /, sqrt, nearbyint, frexp, ldexp and ilogb, which IEEE 754 fixes to the bit.
// Every file of the game is compiled without contraction into fused multiply-adds, this one too.

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// --- sin and cos ------------------------------------------------------------------------------

// 2/pi, and pi/2 in three parts of 33 bits, each with the remainder after it.
constexpr double kTwoOverPi = 6.36619772367581382433e-01;
// With 33 bits in a part, n times the part is exact while n fits in 20 bits, as a double holds 53.
constexpr double kPiOver2Part1 = 1.57079632673412561417e+00;
constexpr double kPiOver2Rest1 = 6.07710050650619224932e-11;
constexpr double kPiOver2Part2 = 6.07710050630396597660e-11;
constexpr double kPiOver2Rest2 = 2.02226624879595063154e-21;
constexpr double kPiOver2Part3 = 2.02226624871116645580e-21;
constexpr double kPiOver2Rest3 = 8.47842766036889956997e-32;
constexpr double kPiOver4 = 7.85398163397448278999e-01;

struct Reduced {
    double head;   // x - n pi/2, in [-pi/4, pi/4] (a little past it for huge x)
    double tail;   // what head lost to rounding
    int quadrant;  // n mod 4
};

// x - n pi/2 for the nearest n, the remainder carried in two doubles. A second and a third part
// of pi/2 are taken only when the first leaves too few bits (x near a multiple of pi/2).
Reduced reduce(double x) {
    // For x = 3, 3 * 0.6366 = 1.91 gives n = 2, so head is 3 - 3.14159 = -0.14159 and sin(3) is
    // -sin(-0.14159) = 0.14112.
    const double n = std::nearbyint(x * kTwoOverPi);
    double r = x - n * kPiOver2Part1;
    double w = n * kPiOver2Rest1;
    double head = r - w;
    // The difference of exponents tells how many leading bits cancelled. Zero is kept out because
    // ilogb(0) is a huge negative int and the subtraction could overflow.
    if (head != 0 && std::ilogb(x) - std::ilogb(head) > 16) {
        double t = r;
        w = n * kPiOver2Part2;
        r = t - w;
        // (t - r) - w is the rounding error of r = t - w, folded into the next correction.
        w = n * kPiOver2Rest2 - ((t - r) - w);
        head = r - w;
        if (head != 0 && std::ilogb(x) - std::ilogb(head) > 49) {
            t = r;
            w = n * kPiOver2Part3;
            r = t - w;
            w = n * kPiOver2Rest3 - ((t - r) - w);
            head = r - w;
        }
    }
    const double tail = (r - head) - w;
    // floor keeps the quadrant in 0 to 3 for negative n too: n = -1 gives -1 + 4 = 3.
    const double quadrant = n - 4 * std::floor(n / 4);
    return {head, tail, static_cast<int>(quadrant)};
}

// sin(x + y) on [-pi/4, pi/4], y the small tail of x.
double sinKernel(double x, double y) {
    constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                     S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                     S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double v = z * x;
    const double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
    // This is x + S1 x^3 + r x^5 + y (1 - x^2 / 2), the last term being the effect of the tail.
    // The small terms are summed first and x joins last, to lose the fewest bits.
    return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

// cos(x + y) on [-pi/4, pi/4].
double cosKernel(double x, double y) {
    constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                     C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                     C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
    const double z = x * x;
    const double w = z * z;
    const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
    const double hz = 0.5 * z;
    const double rest = 1.0 - hz;
    // (1.0 - rest) - hz is what rounding took from rest, added back; -x * y is the effect of the
    // tail.
    return rest + (((1.0 - rest) - hz) + (z * r - x * y));
}

// --- atan -------------------------------------------------------------------------------------

constexpr double kAtanHigh[] = {4.63647609000806093515e-01, 7.85398163397448278999e-01,
                                9.82793723247329054082e-01, 1.57079632679489655800e+00};
// What atan(0.5), atan(1), atan(1.5) and pi/2 lost when rounded to the entries of kAtanHigh, index
// by index.
constexpr double kAtanLow[] = {2.26987774529616870924e-17, 3.06161699786838301793e-17,
                               1.39033110312309984516e-17, 6.12323399573676603587e-17};
constexpr double kAtanPoly[] = {
    3.33333333333329318027e-01,  -1.99999999998764832476e-01, 1.42857142725034663711e-01,
    -1.11111104054623557880e-01, 9.09088713343650656196e-02,  -7.69187620504482999495e-02,
    6.66107313738753120669e-02,  -5.83357013379057348645e-02, 4.97687799461593236017e-02,
    -3.65315727442169155270e-02, 1.62858201153657823623e-02};
constexpr double kPi = 3.1415926535897931160e+00;
constexpr double kPiLow = 1.2246467991473531772e-16;

// --- exp and log ------------------------------------------------------------------------------

constexpr double kLn2High = 6.93147180369123816490e-01;
// The two parts add up to ln 2. The high part ends in zero bits, so its product with a binary
// exponent is exact.
constexpr double kLn2Low = 1.90821492927058770002e-10;
constexpr double kOneOverLn2 = 1.44269504088896338700e+00;
// Above this the result exceeds the largest double; below kExpUnderflow it rounds to 0.
constexpr double kExpOverflow = 7.09782712893383973096e+02;
constexpr double kExpUnderflow = -7.45133219101941108420e+02;
constexpr double kSqrtHalf = 7.07106781186547524401e-01;

// Keeps the squaring loop in milkatos_pow to at most seven rounds and its cast to int in range.
constexpr double kMostSquaredPower = 64;

bool isWhole(double y) {
    return std::floor(y) == y;
}
bool isOddWhole(double y) {
    // From 2^53 up every double is even, and the bound also keeps infinity away from fmod.
    return isWhole(y) && std::fabs(y) < 9007199254740992.0 && std::fmod(y, 2.0) != 0;
}

}  // namespace

extern "C" {

double milkatos_sin(double x) {
    if (std::isnan(x) || std::isinf(x)) return kNaN;
    // x^3 / 6 is below half a unit in the last place here, so x is already the rounded result; -0
    // keeps its sign.
    if (std::fabs(x) < 0x1p-27) return x;
    if (std::fabs(x) <= kPiOver4) return sinKernel(x, 0);
    const Reduced r = reduce(x);
    // Each quadrant adds pi/2: sin(r + pi/2) = cos r, sin(r + pi) = -sin r, sin(r + 3pi/2) = -cos
    // r.
    switch (r.quadrant) {
        case 0:
            return sinKernel(r.head, r.tail);
        case 1:
            return cosKernel(r.head, r.tail);
        case 2:
            return -sinKernel(r.head, r.tail);
        default:
            return -cosKernel(r.head, r.tail);
    }
}

double milkatos_cos(double x) {
    if (std::isnan(x) || std::isinf(x)) return kNaN;
    if (std::fabs(x) < 0x1p-27) return 1.0;
    if (std::fabs(x) <= kPiOver4) return cosKernel(x, 0);
    const Reduced r = reduce(x);
    // The same quarter turns for cosine: cos(r + pi/2) = -sin r, and cos(r + 3pi/2) = sin r.
    switch (r.quadrant) {
        case 0:
            return cosKernel(r.head, r.tail);
        case 1:
            return -sinKernel(r.head, r.tail);
        case 2:
            return -cosKernel(r.head, r.tail);
        default:
            return sinKernel(r.head, r.tail);
    }
}

double milkatos_tan(double x) {
    return milkatos_sin(x) / milkatos_cos(x);
}

double milkatos_atan(double x) {
    if (std::isnan(x)) return x;
    const double size = std::fabs(x);
    if (size >= 0x1p66) return std::copysign(kAtanHigh[3] + kAtanLow[3], x);
    if (size < 0x1p-27) return x;
    int id;
    double t;
    // Uses atan(s) = atan(c) + atan((s - c) / (1 + c s)) with c = 0.5, 1, 1.5 or infinity, which
    // keeps t within about 0.44 of zero. For s = 2, id is 2, t = 0.5 / 4 = 0.125, and 0.98279 +
    // 0.12435 = 1.10715.
    if (size < 0.4375) {
        id = -1;
        t = size;
    } else if (size < 0.6875) {
        id = 0;
        t = (2.0 * size - 1.0) / (2.0 + size);
    } else if (size < 1.1875) {
        id = 1;
        t = (size - 1.0) / (size + 1.0);
    } else if (size < 2.4375) {
        id = 2;
        t = (size - 1.5) / (1.0 + 1.5 * size);
    } else {
        id = 3;
        t = -1.0 / size;
    }
    const double* a = kAtanPoly;
    const double z = t * t;
    const double w = z * z;
    const double s1 = z * (a[0] + w * (a[2] + w * (a[4] + w * (a[6] + w * (a[8] + w * a[10])))));
    const double s2 = w * (a[1] + w * (a[3] + w * (a[5] + w * (a[7] + w * a[9]))));
    const double result =
        id < 0 ? t - t * (s1 + s2) : kAtanHigh[id] - ((t * (s1 + s2) - kAtanLow[id]) - t);
    return std::copysign(result, x);
}

double milkatos_atan2(double y, double x) {
    if (std::isnan(x) || std::isnan(y)) return x + y;
    // The sign bit, not x < 0, so that -0 counts as left and atan2(0, -0) is pi.
    const bool left = std::signbit(x);
    if (y == 0) return left ? std::copysign(kPi, y) : y;
    if (x == 0) return std::copysign(kPi / 2, y);
    if (std::isinf(x)) {
        if (std::isinf(y)) return std::copysign(left ? 3 * kPi / 4 : kPi / 4, y);
        return left ? std::copysign(kPi, y) : std::copysign(0.0, y);
    }
    if (std::isinf(y)) return std::copysign(kPi / 2, y);
    // Beyond about 2^60 the ratio no longer affects pi/2, and on the left a tiny one no longer
    // affects pi. A tiny ratio on the right is the answer itself, so it is still computed.
    const int apart = std::ilogb(y) - std::ilogb(x);
    double z;
    if (apart > 60) {
        z = kPi / 2 + 0.5 * kPiLow;
    } else if (left && apart < -60) {
        z = 0;
    } else {
        z = milkatos_atan(std::fabs(y / x));
    }
    if (!left) return std::copysign(z, y);
    // Reflects the angle into the left half: y = 1, x = -1 gives z = pi/4 and pi - pi/4 = 2.35619.
    // kPiLow restores what kPi lost to rounding.
    return std::copysign(kPi - (z - kPiLow), y);
}

double milkatos_asin(double x) {
    if (std::isnan(x) || std::fabs(x) > 1) return kNaN;
    // The product form keeps digits near 1 and -1 that rounding x * x first would lose.
    return milkatos_atan2(x, std::sqrt((1.0 - x) * (1.0 + x)));
}

double milkatos_acos(double x) {
    if (std::isnan(x) || std::fabs(x) > 1) return kNaN;
    // A negative x falls in atan2's left half, so results run from 0 to pi.
    return milkatos_atan2(std::sqrt((1.0 - x) * (1.0 + x)), x);
}

double milkatos_exp(double x) {
    if (std::isnan(x)) return x;
    if (x > kExpOverflow) return kInfinity;
    if (x < kExpUnderflow) return 0;
    if (std::fabs(x) < 0x1p-28) return 1.0 + x;
    // Splits x into k ln 2 + r with r about 0.35 at most in size. For x = 1, k = 1, r = 0.30685
    // and y = 1.35914, which doubled is 2.71828.
    const double k = std::nearbyint(x * kOneOverLn2);
    const double high = x - k * kLn2High;
    const double low = k * kLn2Low;
    const double r = high - low;
    constexpr double P1 = 1.66666666666666019037e-01, P2 = -2.77777777770155933842e-03,
                     P3 = 6.61375632143793436117e-05, P4 = -1.65339022054652515390e-06,
                     P5 = 4.13813679705723846039e-08;
    const double z = r * r;
    const double c = r - z * (P1 + z * (P2 + z * (P3 + z * (P4 + z * P5))));
    // Equals 1 + r + r c / (2 - c), with high and low entered separately so that the rounding of r
    // is not lost.
    const double y = 1.0 - ((low - (r * c) / (2.0 - c)) - high);
    // Scaled in two steps so that no step alone overflows or underflows early.
    const int scale = static_cast<int>(k);
    return std::ldexp(std::ldexp(y, scale / 2), scale - scale / 2);
}

double milkatos_log(double x) {
    if (std::isnan(x) || x < 0) return kNaN;
    if (x == 0) return -kInfinity;
    if (std::isinf(x)) return x;
    int k = 0;
    double m = std::frexp(x, &k);  // x = m 2^k, m in [0.5, 1)
    // Brings m near 1, so for x just below or above 1 k is 0 and nothing cancels. x = 8 arrives as
    // 0.5 * 2^4 and becomes 1 * 2^3, giving f = 0 and the result 3 ln 2.
    if (m < kSqrtHalf) {
        m *= 2;
        --k;
    }
    const double f = m - 1.0;
    constexpr double Lg1 = 6.666666666666735130e-01, Lg2 = 3.999999999940941908e-01,
                     Lg3 = 2.857142874366239149e-01, Lg4 = 2.222219843214978396e-01,
                     Lg5 = 1.818357216161805012e-01, Lg6 = 1.531383769920937332e-01,
                     Lg7 = 1.479819860511658591e-01;
    const double s = f / (2.0 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double r = t2 + t1;
    const double halfSquare = 0.5 * f * f;
    const double dk = k;
    // log(1 + f) is f - f^2/2 + s (f^2/2 + r); the large k ln 2 term is added last.
    return dk * kLn2High - ((halfSquare - (s * (halfSquare + r) + dk * kLn2Low)) - f);
}

double milkatos_pow(double x, double y) {
    // Comes before the NaN test because C defines pow(NaN, 0) and pow(1, NaN) as 1.
    if (y == 0 || x == 1) return 1.0;
    if (std::isnan(x) || std::isnan(y)) return x + y;
    if (x == 0) {
        // Only odd powers keep the sign of a zero: (-0)^3 is -0 and (-0)^-3 is minus infinity.
        const bool odd = isOddWhole(y);
        if (y > 0) return odd ? x : 0.0;
        return odd ? std::copysign(kInfinity, x) : kInfinity;
    }
    double sign = 1;
    if (x < 0) {
        if (!isWhole(y)) return kNaN;
        if (isOddWhole(y)) sign = -1;
        x = -x;
        // Settles -1 to an infinite power here; the infinity test below treats any x not under 1
        // as above it.
        if (x == 1) return sign;
    }
    if (y == 0.5 && sign > 0) return std::sqrt(x);
    // Small whole powers by squaring, exact while the result fits in a double's digits.
    if (isWhole(y) && std::fabs(y) <= kMostSquaredPower) {
        double result = 1, square = x;
        // Walks the bits of the exponent: for 5 (binary 101) it multiplies in x, skips x^2, then
        // multiplies in x^4.
        for (int n = static_cast<int>(std::fabs(y)); n > 0; n >>= 1) {
            if (n & 1) result *= square;
            square *= square;
        }
        return sign * (y < 0 ? 1.0 / result : result);
    }
    if (std::isinf(y)) return x < 1 ? (y > 0 ? 0.0 : kInfinity) : (y > 0 ? kInfinity : 0.0);
    if (std::isinf(x)) return sign * (y > 0 ? kInfinity : 0.0);
    // Here x is positive, finite and not 1, and y is finite and nonzero; exp turns an out-of-range
    // result into infinity or 0.
    return sign * milkatos_exp(y * milkatos_log(x));
}

}  // extern "C"
