/*
 * Blends rows of 32-bit pixels, from a tinted source or a single colour, in alpha or additive
 * mode. The public calls turn tint and mode into template arguments, so the pixel loops do not
 * branch on them; the next layer reads the active kernel and runs the AVX2, SSE2 or one-pixel
 * loop. Pixels left over from a wide group fall through to the next narrower kernel. All three
 * kernels round alike, so the choice between them changes speed and not pixels. That choice is one
 * atomic value shared by the whole process.
 */
#include "engine/render/software/blend_row.h"

#include <algorithm>
#include <atomic>

#include "engine/render/software/pixel_math.h"
#include "engine/render/software/row_kernels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#define ROW_KERNELS_SSE2 1
#endif

// The AVX2 kernels are compiled for AVX2 function by function, so the program still starts on
// an x86-64 without it and only picks them when the processor says it has them.
#if defined(__SSE2__) && (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <immintrin.h>
#define ROW_KERNELS_AVX2 1
// Each function that uses AVX2 intrinsics has to carry this, as the compiler refuses to inline
// them into a function built for less.
#define AVX2_FUNCTION __attribute__((target("avx2")))
#endif

namespace engine::software {
namespace {

// Multiplying by 255 and dividing by 255 gives a channel back unchanged, so a white, opaque tint
// can take the untinted path with the same result.
bool isWhite(Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

template <bool kTinted, BlendMode kBlend>
uint32_t blendOne(uint32_t texel, uint32_t dst, Color4B tint) {
    const uint32_t src = kTinted ? tintPixel(texel, tint.r, tint.g, tint.b, tint.a) : texel;
    const uint32_t a = channel(src, 24);
    // Tinting can bring a faint texel down to 0: alpha 1 under a tint alpha of 100 gives (100 +
    // 127) / 255 = 0.
    if (a == 0) return dst;
    if constexpr (kBlend == BlendMode::Alpha) {
        // Only a shortcut at 255: the formula would weigh the target by 0 and return the source as
        // it is.
        return a == 255 ? src : blendAlphaPixel(src, dst);
    } else {
        return blendAdditivePixel(src, dst);
    }
}

template <bool kTinted, BlendMode kBlend>
void blendScalar(uint32_t* dst, const uint32_t* src, int count, Color4B tint) {
    for (int i = 0; i < count; ++i) {
        // Tests the texel before tinting, which cannot raise an alpha of 0, so clear texels cost
        // neither a tint nor a write.
        if (channel(src[i], 24) != 0) dst[i] = blendOne<kTinted, kBlend>(src[i], dst[i], tint);
    }
}

template <BlendMode kBlend>
void fillScalar(uint32_t* dst, int count, uint32_t colour) {
    // The colour arrives packed and ready; the empty tint is ignored because kTinted is false.
    for (int i = 0; i < count; ++i) dst[i] = blendOne<false, kBlend>(colour, dst[i], Color4B{});
}

#if defined(ROW_KERNELS_SSE2)

// Four pixels split into two registers of 16-bit lanes, so no step needs a shuffle: blue and
// red (br), green and alpha (ga), the first of each pair in the low lane of its pixel's word.
struct Split {
    // A pixel 0xAARRGGBB becomes 0x00RR00BB here and 0x00AA00GG in ga, leaving each channel eight
    // spare bits for a product.
    __m128i br;
    __m128i ga;
};

// The constants the steps below share, built once per row before the loop starts.
struct Lanes {
    __m128i zero = _mm_setzero_si128();
    __m128i lowBytes = _mm_set1_epi16(0x00FF);
    __m128i full = _mm_set1_epi16(255);
    // Half of 255, rounded down: added before a division that rounds down, it makes the result
    // round to nearest.
    __m128i half = _mm_set1_epi16(127);
    // x / 255 = (x · 0x8081) >> 23 for every 16-bit x.
    __m128i reciprocal = _mm_set1_epi16(static_cast<short>(0x8081));
    // alphaBits masks a whole pixel; alphaLane and greenLane mask the two halves of a ga word
    // after the split.
    __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));
    __m128i alphaLane = _mm_set1_epi32(0x00FF0000);
    __m128i greenLane = _mm_set1_epi32(0x0000FFFF);

    Split split(__m128i p) const { return {_mm_and_si128(p, lowBytes), _mm_srli_epi16(p, 8)}; }
    static __m128i join(__m128i br, __m128i ga) { return _mm_or_si128(br, _mm_slli_epi16(ga, 8)); }

    // x / 255 rounded to nearest; x stays at most 255 · 255.
    __m128i div255(__m128i x) const {
        // The high half of the product is a shift by 16, and 7 more make the 23. For x = 200 · 150
        // = 30000, 30127 / 255 gives 118. The largest sum, 65025 + 127 = 65152, still fits an
        // unsigned 16-bit lane.
        return _mm_srli_epi16(_mm_mulhi_epu16(_mm_add_epi16(x, half), reciprocal), 7);
    }
    // Each pixel's alpha in both of its lanes.
    __m128i spreadAlpha(__m128i ga) const {
        // From 0x00AA00GG the shift gives 0x000000AA and the mask gives 0x00AA0000; together they
        // are 0x00AA00AA.
        return _mm_or_si128(_mm_srli_epi32(ga, 16), _mm_andnot_si128(greenLane, ga));
    }
    // Scales alpha along with the colours. The pixels hold straight alpha, so the tint's alpha
    // must not be multiplied into the colour lanes.
    Split tint(Split s, Split t) const {
        return {div255(_mm_mullo_epi16(s.br, t.br)), div255(_mm_mullo_epi16(s.ga, t.ga))};
    }
    // With the source's alpha lane read as 255, the colour formula yields a + dst.a·(1 − a)
    // there: 255·a divides by 255 exactly.
    __m128i blendAlpha(Split s, __m128i dst) const {
        const __m128i a = spreadAlpha(s.ga);
        // The weights a and inv add up to 255, so the two products below sum to at most 255 · 255
        // and cannot overflow their lane.
        const __m128i inv = _mm_sub_epi16(full, a);
        const Split d = split(dst);
        // Source 200 at alpha 128 over target 100: 25600 + 12700 = 38300, plus 127, divided by
        // 255, is 150.
        const __m128i br =
            div255(_mm_add_epi16(_mm_mullo_epi16(s.br, a), _mm_mullo_epi16(d.br, inv)));
        const __m128i ga = div255(_mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s.ga, alphaLane), a),
                                                _mm_mullo_epi16(d.ga, inv)));
        return join(br, ga);
    }
    // The source's alpha lane counts as 0, so the target keeps its alpha.
    __m128i blendAdditive(Split s, __m128i dst) const {
        const __m128i a = spreadAlpha(s.ga);
        const __m128i br = div255(_mm_mullo_epi16(s.br, a));
        const __m128i ga = div255(_mm_mullo_epi16(_mm_and_si128(s.ga, greenLane), a));
        // The add saturates byte by byte, so a bright sum stops at 255 without carrying into the
        // next channel: 200 + 100 is stored as 255.
        return _mm_adds_epu8(dst, join(br, ga));
    }
    // The compare fills a pixel's four bytes with ones when its alpha is 0; the mask takes one bit
    // per byte, so 0xFFFF means all four pixels passed.
    bool allClear(__m128i p) const {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphaBits), zero)) == 0xFFFF;
    }
    bool allSolid(__m128i p) const {
        return _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(p, alphaBits), alphaBits)) == 0xFFFF;
    }
};

// kMaySkip compiles in the tests for whole groups of clear or solid texels. They only avoid work:
// the full arithmetic would store the same pixels.
template <bool kTinted, BlendMode kBlend, bool kMaySkip>
void blendSse2(uint32_t* dst, const uint32_t* src, int count, Color4B tint) {
    const Lanes k;
    const Split tintLanes =
        k.split(_mm_set1_epi32(static_cast<int>(packPixel(tint.a, tint.r, tint.g, tint.b))));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        // Unaligned loads and stores, because a row may start at any pixel and not just on a
        // 16-byte boundary.
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        if (kMaySkip && k.allClear(p)) continue;
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        // Copying is right only without a tint, which could change colour or alpha, and only for
        // Alpha, since additive blending still needs the target's value.
        if constexpr (kMaySkip && !kTinted && kBlend == BlendMode::Alpha) {
            if (k.allSolid(p)) {
                _mm_storeu_si128(out, p);
                continue;
            }
        }
        Split s = k.split(p);
        if constexpr (kTinted) s = k.tint(s, tintLanes);
        const __m128i d = _mm_loadu_si128(out);
        if constexpr (kBlend == BlendMode::Alpha) {
            _mm_storeu_si128(out, k.blendAlpha(s, d));
        } else {
            _mm_storeu_si128(out, k.blendAdditive(s, d));
        }
    }
    // Zero to three pixels remain; i is where the groups stopped.
    blendScalar<kTinted, kBlend>(dst + i, src + i, count - i, tint);
}

template <BlendMode kBlend>
void fillSse2(uint32_t* dst, int count, uint32_t colour) {
    const Lanes k;
    // One colour serves the whole row, so it is split once outside the loop. There is no test for
    // clear or solid here: fillRow handles alpha 0, and opaque Alpha fills, before it gets this
    // far.
    const Split s = k.split(_mm_set1_epi32(static_cast<int>(colour)));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(out);
        if constexpr (kBlend == BlendMode::Alpha) {
            _mm_storeu_si128(out, k.blendAlpha(s, d));
        } else {
            _mm_storeu_si128(out, k.blendAdditive(s, d));
        }
    }
    fillScalar<kBlend>(dst + i, count - i, colour);
}

#endif

#if defined(ROW_KERNELS_AVX2)

// The SSE2 kernels' steps on eight pixels at once: every instruction works within 16- or
// 32-bit lanes, so each pixel meets exactly the arithmetic it meets four at a time.
struct Split8 {
    __m256i br;
    __m256i ga;
};

struct Lanes8 {
    __m256i lowBytes;
    __m256i full;
    __m256i half;
    __m256i reciprocal;
    __m256i alphaBits;
    __m256i alphaLane;
    __m256i greenLane;

    // Written out so that it can carry the AVX2 attribute; an implicit constructor running member
    // initialisers would lack it.
    AVX2_FUNCTION Lanes8()
        : lowBytes(_mm256_set1_epi16(0x00FF)),
          full(_mm256_set1_epi16(255)),
          half(_mm256_set1_epi16(127)),
          reciprocal(_mm256_set1_epi16(static_cast<short>(0x8081))),
          alphaBits(_mm256_set1_epi32(static_cast<int>(0xFF000000u))),
          alphaLane(_mm256_set1_epi32(0x00FF0000)),
          greenLane(_mm256_set1_epi32(0x0000FFFF)) {}

    AVX2_FUNCTION Split8 split(__m256i p) const {
        return {_mm256_and_si256(p, lowBytes), _mm256_srli_epi16(p, 8)};
    }
    AVX2_FUNCTION static __m256i join(__m256i br, __m256i ga) {
        return _mm256_or_si256(br, _mm256_slli_epi16(ga, 8));
    }
    AVX2_FUNCTION __m256i div255(__m256i x) const {
        return _mm256_srli_epi16(_mm256_mulhi_epu16(_mm256_add_epi16(x, half), reciprocal), 7);
    }
    AVX2_FUNCTION __m256i spreadAlpha(__m256i ga) const {
        return _mm256_or_si256(_mm256_srli_epi32(ga, 16), _mm256_andnot_si256(greenLane, ga));
    }
    AVX2_FUNCTION Split8 tint(Split8 s, Split8 t) const {
        return {div255(_mm256_mullo_epi16(s.br, t.br)), div255(_mm256_mullo_epi16(s.ga, t.ga))};
    }
    AVX2_FUNCTION __m256i blendAlpha(Split8 s, __m256i dst) const {
        const __m256i a = spreadAlpha(s.ga);
        const __m256i inv = _mm256_sub_epi16(full, a);
        const Split8 d = split(dst);
        const __m256i br =
            div255(_mm256_add_epi16(_mm256_mullo_epi16(s.br, a), _mm256_mullo_epi16(d.br, inv)));
        const __m256i ga =
            div255(_mm256_add_epi16(_mm256_mullo_epi16(_mm256_or_si256(s.ga, alphaLane), a),
                                    _mm256_mullo_epi16(d.ga, inv)));
        return join(br, ga);
    }
    AVX2_FUNCTION __m256i blendAdditive(Split8 s, __m256i dst) const {
        const __m256i a = spreadAlpha(s.ga);
        const __m256i br = div255(_mm256_mullo_epi16(s.br, a));
        const __m256i ga = div255(_mm256_mullo_epi16(_mm256_and_si256(s.ga, greenLane), a));
        return _mm256_adds_epu8(dst, join(br, ga));
    }
    // testz is true when no alpha bit is set, testc when none is missing, so neither needs a
    // compare or a zero register.
    AVX2_FUNCTION bool allClear(__m256i p) const { return _mm256_testz_si256(p, alphaBits); }
    AVX2_FUNCTION bool allSolid(__m256i p) const { return _mm256_testc_si256(p, alphaBits); }
};

// What is left after the groups of eight goes through the SSE2 kernel: one group of four at
// most, then single pixels.
template <bool kTinted, BlendMode kBlend, bool kMaySkip>
AVX2_FUNCTION void blendAvx2(uint32_t* dst, const uint32_t* src, int count, Color4B tint) {
    const Lanes8 k;
    const Split8 tintLanes =
        k.split(_mm256_set1_epi32(static_cast<int>(packPixel(tint.a, tint.r, tint.g, tint.b))));
    int i = 0;
    // A row of 15 runs as 8 here, then 4 and 3 single pixels in the kernels below.
    for (; i + 8 <= count; i += 8) {
        const __m256i p = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(src + i));
        if (kMaySkip && k.allClear(p)) continue;
        __m256i* out = reinterpret_cast<__m256i*>(dst + i);
        if constexpr (kMaySkip && !kTinted && kBlend == BlendMode::Alpha) {
            if (k.allSolid(p)) {
                _mm256_storeu_si256(out, p);
                continue;
            }
        }
        Split8 s = k.split(p);
        if constexpr (kTinted) s = k.tint(s, tintLanes);
        const __m256i d = _mm256_loadu_si256(out);
        if constexpr (kBlend == BlendMode::Alpha) {
            _mm256_storeu_si256(out, k.blendAlpha(s, d));
        } else {
            _mm256_storeu_si256(out, k.blendAdditive(s, d));
        }
    }
    // The SSE2 code is not encoded for AVX: without this it would wait on the upper halves.
    _mm256_zeroupper();
    blendSse2<kTinted, kBlend, kMaySkip>(dst + i, src + i, count - i, tint);
}

template <BlendMode kBlend>
AVX2_FUNCTION void fillAvx2(uint32_t* dst, int count, uint32_t colour) {
    const Lanes8 k;
    const Split8 s = k.split(_mm256_set1_epi32(static_cast<int>(colour)));
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        __m256i* out = reinterpret_cast<__m256i*>(dst + i);
        const __m256i d = _mm256_loadu_si256(out);
        if constexpr (kBlend == BlendMode::Alpha) {
            _mm256_storeu_si256(out, k.blendAlpha(s, d));
        } else {
            _mm256_storeu_si256(out, k.blendAdditive(s, d));
        }
    }
    _mm256_zeroupper();
    fillSse2<kBlend>(dst + i, count - i, colour);
}

#endif

RowKernel widestKernel() {
#if defined(ROW_KERNELS_AVX2)
    // Prepares the data that __builtin_cpu_supports reads, in case this runs before the runtime
    // has done so; repeating it does no harm.
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return RowKernel::Avx2;
#endif
#if defined(ROW_KERNELS_SSE2)
    // Needs no check at run time: the compiler was already told it may use SSE2 throughout.
    return RowKernel::Sse2;
#else
    return RowKernel::Plain;
#endif
}

std::atomic<RowKernel>& activeKernel() {
    // Set on first use, once even with several threads, so a row drawn during static
    // initialisation also finds a chosen kernel.
    static std::atomic<RowKernel> kernel{widestKernel()};
    return kernel;
}

RowKernel currentKernel() {
    // Relaxed order is enough, as the value guards no other data, and a thread that still sees the
    // previous kernel draws the same pixels.
    return activeKernel().load(std::memory_order_relaxed);
}

template <bool kTinted, BlendMode kBlend>
void blendAny(uint32_t* dst, const uint32_t* src, int count, Color4B tint, Texels texels) {
    // Testing each group for clear or solid texels costs more than it saves where there are none.
    [[maybe_unused]] const bool maySkip = texels != Texels::Translucent;
    // Read once per call, so a row stays with one kernel even if useRowKernel switches meanwhile.
    [[maybe_unused]] const RowKernel kernel = currentKernel();
#if defined(ROW_KERNELS_AVX2)
    if (kernel == RowKernel::Avx2) {
        // Turns the run-time hint into a template argument, keeping the test out of the loop. A
        // wrong hint would cost time but not alter the result.
        maySkip ? blendAvx2<kTinted, kBlend, true>(dst, src, count, tint)
                : blendAvx2<kTinted, kBlend, false>(dst, src, count, tint);
        return;
    }
#endif
#if defined(ROW_KERNELS_SSE2)
    if (kernel == RowKernel::Sse2) {
        maySkip ? blendSse2<kTinted, kBlend, true>(dst, src, count, tint)
                : blendSse2<kTinted, kBlend, false>(dst, src, count, tint);
        return;
    }
#endif
    // Reached for the Plain kernel, and the only path in a build without vector kernels.
    blendScalar<kTinted, kBlend>(dst, src, count, tint);
}

template <BlendMode kBlend>
void fillAny(uint32_t* dst, int count, uint32_t colour) {
    [[maybe_unused]] const RowKernel kernel = currentKernel();
#if defined(ROW_KERNELS_AVX2)
    if (kernel == RowKernel::Avx2) return fillAvx2<kBlend>(dst, count, colour);
#endif
#if defined(ROW_KERNELS_SSE2)
    if (kernel == RowKernel::Sse2) return fillSse2<kBlend>(dst, count, colour);
#endif
    fillScalar<kBlend>(dst, count, colour);
}

}  // namespace

const char* rowKernelName(RowKernel kernel) {
    switch (kernel) {
        case RowKernel::Plain:
            return "Plain";
        case RowKernel::Sse2:
            return "SSE2";
        case RowKernel::Avx2:
            return "AVX2";
    }
    // Reached only by a value that none of the cases names.
    return "?";
}

bool rowKernelAvailable(RowKernel kernel) {
    switch (kernel) {
        case RowKernel::Plain:
            return true;
        case RowKernel::Sse2:
#if defined(ROW_KERNELS_SSE2)
            return true;
#else
            return false;
#endif
        case RowKernel::Avx2:
            // Asks what the processor can do, not which kernel is active, so AVX2 can be chosen
            // again after a switch to a narrower one.
            return widestKernel() == RowKernel::Avx2;
    }
    return false;
}

RowKernel rowKernel() {
    return currentKernel();
}

bool useRowKernel(RowKernel kernel) {
    // Refusing here leaves the active kernel as it was. blendAny and fillAny rely on it: they run
    // AVX2 code without asking the processor again, and on one without AVX2 that would be an
    // illegal instruction.
    if (!rowKernelAvailable(kernel)) return false;
    activeKernel().store(kernel, std::memory_order_relaxed);
    return true;
}

void blendRow(uint32_t* dst, const uint32_t* src, int count, Color4B tint, BlendMode blend,
              Texels texels) {
    // Tint and mode are settled once per row, giving four instances. Any mode other than Alpha is
    // drawn as additive, and a count of 0 draws nothing because each loop ends at its first test.
    const bool tinted = !isWhite(tint);
    if (blend == BlendMode::Alpha) {
        tinted ? blendAny<true, BlendMode::Alpha>(dst, src, count, tint, texels)
               : blendAny<false, BlendMode::Alpha>(dst, src, count, tint, texels);
    } else {
        tinted ? blendAny<true, BlendMode::Additive>(dst, src, count, tint, texels)
               : blendAny<false, BlendMode::Additive>(dst, src, count, tint, texels);
    }
}

void fillRow(uint32_t* dst, int count, Color4B color, BlendMode blend) {
    const uint32_t colour = packPixel(color.a, color.r, color.g, color.b);
    // With alpha 0 both modes would leave the target as it is.
    if (color.a == 0 || count <= 0) return;
    if (blend == BlendMode::Alpha) {
        if (color.a == 255) {
            // An opaque colour replaces the target outright, so there is nothing to read or blend.
            std::fill_n(dst, count, colour);
        } else {
            fillAny<BlendMode::Alpha>(dst, count, colour);
        }
    } else {
        // No shortcut for an opaque colour here: it is still added to what the target holds.
        fillAny<BlendMode::Additive>(dst, count, colour);
    }
}

}  // namespace engine::software
