#include "engine/render/software/blend_row.h"

#include <algorithm>

#include "engine/render/software/pixel_math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine::software {
namespace {

bool isWhite(Color4B c) {
    return c.r == 255 && c.g == 255 && c.b == 255 && c.a == 255;
}

template <bool kTinted, BlendMode kBlend>
uint32_t blendOne(uint32_t texel, uint32_t dst, Color4B tint) {
    const uint32_t src = kTinted ? tintPixel(texel, tint.r, tint.g, tint.b, tint.a) : texel;
    const uint32_t a = channel(src, 24);
    if (a == 0) return dst;
    if constexpr (kBlend == BlendMode::Alpha) {
        return a == 255 ? src : blendAlphaPixel(src, dst);
    } else {
        return blendAdditivePixel(src, dst);
    }
}

template <bool kTinted, BlendMode kBlend>
void blendScalar(uint32_t* dst, const uint32_t* src, int count, Color4B tint) {
    for (int i = 0; i < count; ++i) {
        if (channel(src[i], 24) != 0) dst[i] = blendOne<kTinted, kBlend>(src[i], dst[i], tint);
    }
}

#if defined(__SSE2__)

// Two pixels widened to eight 16-bit lanes: B G R A B G R A, low lane first.
struct Lanes {
    __m128i zero = _mm_setzero_si128();
    __m128i one = _mm_set1_epi16(1);
    __m128i half = _mm_set1_epi16(127);
    __m128i full = _mm_set1_epi16(255);
    __m128i alphaLanes = _mm_set_epi16(255, 0, 0, 0, 255, 0, 0, 0);
    __m128i tint;
    __m128i alphaBits = _mm_set1_epi32(static_cast<int>(0xFF000000u));

    explicit Lanes(Color4B c) : tint(_mm_set_epi16(c.a, c.r, c.g, c.b, c.a, c.r, c.g, c.b)) {}

    // v already holds the rounding term; every lane stays below 65536 on the way.
    __m128i div255(__m128i v) const {
        return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, one), _mm_srli_epi16(v, 8)), 8);
    }
    __m128i mul255(__m128i x, __m128i c) const {
        return div255(_mm_add_epi16(_mm_mullo_epi16(x, c), half));
    }
    static __m128i broadcastAlpha(__m128i x) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(x, 0xFF), 0xFF);
    }

    // With the source's alpha lane read as 255, the colour formula yields a + dst.a·(1 − a)
    // in that lane: 255·a divides by 255 exactly.
    __m128i blendAlpha(__m128i s, __m128i d) const {
        const __m128i a = broadcastAlpha(s);
        const __m128i inv = _mm_sub_epi16(full, a);
        const __m128i sum =
            _mm_add_epi16(_mm_mullo_epi16(_mm_or_si128(s, alphaLanes), a), _mm_mullo_epi16(d, inv));
        return div255(_mm_add_epi16(sum, half));
    }
    // What additive blending adds, 0 in the alpha lane so the target keeps its alpha.
    __m128i additiveTerm(__m128i s) const {
        return mul255(_mm_andnot_si128(alphaLanes, s), broadcastAlpha(s));
    }
};

template <bool kTinted, BlendMode kBlend>
void blendSse2(uint32_t* dst, const uint32_t* src, int count, Color4B tint) {
    const Lanes k(tint);
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        const __m128i alpha = _mm_and_si128(p, k.alphaBits);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, k.zero)) == 0xFFFF) continue;
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        if constexpr (!kTinted && kBlend == BlendMode::Alpha) {
            if (_mm_movemask_epi8(_mm_cmpeq_epi32(alpha, k.alphaBits)) == 0xFFFF) {
                _mm_storeu_si128(out, p);
                continue;
            }
        }
        __m128i sLo = _mm_unpacklo_epi8(p, k.zero);
        __m128i sHi = _mm_unpackhi_epi8(p, k.zero);
        if constexpr (kTinted) {
            sLo = k.mul255(sLo, k.tint);
            sHi = k.mul255(sHi, k.tint);
        }
        const __m128i d = _mm_loadu_si128(out);
        if constexpr (kBlend == BlendMode::Alpha) {
            const __m128i lo = k.blendAlpha(sLo, _mm_unpacklo_epi8(d, k.zero));
            const __m128i hi = k.blendAlpha(sHi, _mm_unpackhi_epi8(d, k.zero));
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
        } else {
            const __m128i add = _mm_packus_epi16(k.additiveTerm(sLo), k.additiveTerm(sHi));
            _mm_storeu_si128(out, _mm_adds_epu8(d, add));
        }
    }
    blendScalar<kTinted, kBlend>(dst + i, src + i, count - i, tint);
}

template <BlendMode kBlend>
void fillSse2(uint32_t* dst, int count, uint32_t colour) {
    const Lanes k(Color4B{});
    const __m128i s = _mm_unpacklo_epi8(_mm_set1_epi32(static_cast<int>(colour)), k.zero);
    const __m128i add = _mm_packus_epi16(k.additiveTerm(s), k.additiveTerm(s));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i* out = reinterpret_cast<__m128i*>(dst + i);
        const __m128i d = _mm_loadu_si128(out);
        if constexpr (kBlend == BlendMode::Alpha) {
            const __m128i lo = k.blendAlpha(s, _mm_unpacklo_epi8(d, k.zero));
            const __m128i hi = k.blendAlpha(s, _mm_unpackhi_epi8(d, k.zero));
            _mm_storeu_si128(out, _mm_packus_epi16(lo, hi));
        } else {
            _mm_storeu_si128(out, _mm_adds_epu8(d, add));
        }
    }
    for (; i < count; ++i) dst[i] = blendOne<false, kBlend>(colour, dst[i], Color4B{});
}

#endif

template <bool kTinted, BlendMode kBlend>
void blendAny(uint32_t* dst, const uint32_t* src, int count, Color4B tint) {
#if defined(__SSE2__)
    blendSse2<kTinted, kBlend>(dst, src, count, tint);
#else
    blendScalar<kTinted, kBlend>(dst, src, count, tint);
#endif
}

template <BlendMode kBlend>
void fillAny(uint32_t* dst, int count, uint32_t colour) {
#if defined(__SSE2__)
    fillSse2<kBlend>(dst, count, colour);
#else
    for (int i = 0; i < count; ++i) dst[i] = blendOne<false, kBlend>(colour, dst[i], Color4B{});
#endif
}

}  // namespace

void blendRow(uint32_t* dst, const uint32_t* src, int count, Color4B tint, BlendMode blend) {
    const bool tinted = !isWhite(tint);
    if (blend == BlendMode::Alpha) {
        tinted ? blendAny<true, BlendMode::Alpha>(dst, src, count, tint)
               : blendAny<false, BlendMode::Alpha>(dst, src, count, tint);
    } else {
        tinted ? blendAny<true, BlendMode::Additive>(dst, src, count, tint)
               : blendAny<false, BlendMode::Additive>(dst, src, count, tint);
    }
}

void fillRow(uint32_t* dst, int count, Color4B color, BlendMode blend) {
    const uint32_t colour = packPixel(color.a, color.r, color.g, color.b);
    if (color.a == 0 || count <= 0) return;
    if (blend == BlendMode::Alpha) {
        if (color.a == 255) {
            std::fill_n(dst, count, colour);
        } else {
            fillAny<BlendMode::Alpha>(dst, count, colour);
        }
    } else {
        fillAny<BlendMode::Additive>(dst, count, colour);
    }
}

}  // namespace engine::software
