/*
 * Makes small PNG files of many kinds in memory, and works out separately the RGBA pixels that a
 * correct decoder must give for them. Both sides start from the same formulas for samples, palette
 * and transparent colour: makePng packs them into rows and lets libpng write the file, while
 * expectedRgba turns them straight into pixels without any PNG code. A change to one of those
 * formulas therefore moves file and expectation together, but a change to how rows are packed or
 * the file is described must be matched in expectedRgba.
 */
#include "png_samples.h"

#include <png.h>

#include <csetjmp>

namespace milkatos::test {
namespace {

using Transparency = PngKind::Transparency;

// libpng hands over the file in pieces, so each is added at the end of the vector that write
// registered as the io pointer.
void append(png_structp png, png_bytep bytes, size_t count) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), bytes, bytes + count);
}

// Samples per pixel as stored in the file: a palette pixel is one index, however many channels its
// colour has. The default stands for RGBA.
int channelsOf(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE:
            return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        default:
            return 4;
    }
}

// Sample c of pixel (x, y), below 2^depth; neighbouring pixels differ in every channel.
unsigned sample(int x, int y, int c, int depth) {
    const unsigned range = 1u << depth;
    // At 16 bits the factor 257 repeats the low byte in the high one: pixel (1, 0) gives 7 × 257 =
    // 0x0707. Without it, sums below 256 would leave the high byte zero, and that is the byte kept
    // in the 8-bit result. At 2 bits the same pixel gives 7 % 4 = 3.
    return (static_cast<unsigned>(x * 7 + y * 13 + c * 29) * (range > 256 ? 257u : 1u)) % range;
}

// One row as packed bytes: samples of less than 8 bits share a byte from the high bit down.
std::vector<uint8_t> packedRow(const PngKind& kind, int y, int width) {
    const int channels = channelsOf(kind.colorType);
    std::vector<uint8_t> row;
    unsigned bits = 0, filled = 0;
    for (int x = 0; x < width; ++x) {
        for (int c = 0; c < channels; ++c) {
            const unsigned value = sample(x, y, c, kind.bitDepth);
            if (kind.bitDepth == 16) {
                // PNG stores 16-bit samples with the high byte first.
                row.push_back(static_cast<uint8_t>(value >> 8));
                row.push_back(static_cast<uint8_t>(value));
            } else if (kind.bitDepth == 8) {
                row.push_back(static_cast<uint8_t>(value));
            } else {
                // Depths of 1, 2 and 4 divide 8, so a byte fills exactly and no sample is split.
                // The first four 2-bit grey samples, 0, 3, 2 and 1, make 0x39.
                bits = (bits << kind.bitDepth) | value;
                filled += kind.bitDepth;
                if (filled == 8) {
                    row.push_back(static_cast<uint8_t>(bits));
                    bits = filled = 0;
                }
            }
        }
    }
    // A row ends on a whole byte, with its last samples moved to the high bits. Thirteen 2-bit
    // samples leave 2 bits over, which are shifted up by 6.
    if (filled) row.push_back(static_cast<uint8_t>(bits << (8 - filled)));
    return row;
}

// The casts wrap at 256: entry 3 is (111, 222, 17), its blue being 273 - 256.
png_color paletteEntry(int i) {
    return {static_cast<png_byte>(i * 37), static_cast<png_byte>(255 - i * 11),
            static_cast<png_byte>(i * 91)};
}

// For a palette, OneColour means that entry 1 alone is transparent. Graded alphas wrap as the
// colours do, so entry 0 has alpha 0 and entry 5 has 265 - 256 = 9.
png_byte paletteAlpha(const PngKind& kind, int i) {
    if (kind.transparency == Transparency::Graded) return static_cast<png_byte>(i * 53);
    if (kind.transparency == Transparency::OneColour && i == 1) return 0;
    return 255;
}

// The transparent colour: that of pixel (1, 0), so that the picture holds it.
png_color_16 transparentColour(const PngKind& kind) {
    // The key is held at the file's own depth, not reduced to 8 bits. For 8-bit RGB it is (7, 36,
    // 65). Grey and red are both channel 0, so one key serves both colour types.
    png_color_16 key{};
    key.gray = static_cast<png_uint_16>(sample(1, 0, 0, kind.bitDepth));
    key.red = key.gray;
    key.green = static_cast<png_uint_16>(sample(1, 0, 1, kind.bitDepth));
    key.blue = static_cast<png_uint_16>(sample(1, 0, 2, kind.bitDepth));
    return key;
}

uint8_t toEightBits(unsigned value, int depth) {
    // The low byte is dropped, not rounded.
    if (depth == 16) return static_cast<uint8_t>(value >> 8);
    // Stretches the range so that the largest sample becomes 255: a 2-bit 2 gives 2 × 255 / 3 =
    // 170. The division is exact at 1, 2, 4 and 8 bits, and 8-bit samples come out unchanged.
    return static_cast<uint8_t>(value * 255 / ((1u << depth) - 1));
}

void describe(png_structp png, png_infop info, const PngKind& kind, int width, int height) {
    png_set_IHDR(png, info, width, height, kind.bitDepth, kind.colorType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    if (kind.colorType == PNG_COLOR_TYPE_PALETTE) {
        // The palette is filled to the depth's full range, since a sample can be any index below
        // that.
        const int entries = 1 << kind.bitDepth;
        std::vector<png_color> palette(entries);
        std::vector<png_byte> alphas(entries);
        for (int i = 0; i < entries; ++i) {
            palette[i] = paletteEntry(i);
            alphas[i] = paletteAlpha(kind, i);
        }
        png_set_PLTE(png, info, palette.data(), entries);
        if (kind.transparency != Transparency::None)
            png_set_tRNS(png, info, alphas.data(), entries, nullptr);
    } else if (kind.transparency == Transparency::OneColour) {
        // Without a palette, tRNS holds a single colour instead of a list of alphas. Graded has no
        // meaning here and writes no tRNS.
        png_color_16 key = transparentColour(kind);
        png_set_tRNS(png, info, nullptr, 0, &key);
    }
}

bool write(png_structp png, png_infop info, const PngKind& kind, int width, int height,
           std::vector<std::vector<uint8_t>>& rows, std::vector<uint8_t>& out) {
    // An error inside libpng jumps back to this point and becomes a false result, so it must be
    // set before the calls below.
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, &out, append, nullptr);
    describe(png, info, kind, width, height);
    png_write_info(png, info);
    std::vector<png_bytep> pointers;
    for (auto& row : rows) pointers.push_back(row.data());
    // png_write_image takes whole rows and makes the interlace passes itself, so interlaced kinds
    // need no separate packing.
    png_write_image(png, pointers.data());
    png_write_end(png, info);
    return true;
}

}  // namespace

std::vector<uint8_t> expectedRgba(const PngKind& kind, int width, int height) {
    const png_color_16 key = transparentColour(kind);
    const int d = kind.bitDepth;
    std::vector<uint8_t> out;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // All four samples are computed for each pixel; the colour type decides which are
            // used.
            const unsigned s0 = sample(x, y, 0, d), s1 = sample(x, y, 1, d);
            const unsigned s2 = sample(x, y, 2, d), s3 = sample(x, y, 3, d);
            uint8_t r = 0, g = 0, b = 0, a = 255;
            bool keyed = false;
            switch (kind.colorType) {
                case PNG_COLOR_TYPE_PALETTE: {
                    const png_color entry = paletteEntry(static_cast<int>(s0));
                    r = entry.red, g = entry.green, b = entry.blue;
                    a = paletteAlpha(kind, static_cast<int>(s0));
                    break;
                }
                case PNG_COLOR_TYPE_GRAY:
                    r = g = b = toEightBits(s0, d);
                    // Compared at full depth, as 16-bit samples that differ can become equal in 8
                    // bits.
                    keyed = s0 == key.gray;
                    break;
                case PNG_COLOR_TYPE_GRAY_ALPHA:
                    r = g = b = toEightBits(s0, d);
                    a = toEightBits(s1, d);
                    break;
                case PNG_COLOR_TYPE_RGB:
                    r = toEightBits(s0, d), g = toEightBits(s1, d), b = toEightBits(s2, d);
                    keyed = s0 == key.red && s1 == key.green && s2 == key.blue;
                    break;
                default:
                    r = toEightBits(s0, d), g = toEightBits(s1, d), b = toEightBits(s2, d);
                    a = toEightBits(s3, d);
                    break;
            }
            // A pixel can match the key in a picture that declares no transparent colour, and then
            // it stays opaque. Every pixel of the key's colour turns transparent, not just (1, 0).
            if (keyed && kind.transparency == Transparency::OneColour) a = 0;
            out.insert(out.end(), {r, g, b, a});
        }
    }
    return out;
}

std::vector<PngKind> everyPngKind() {
    // Fields are name, colour type, bit depth, interlacing and transparency. PNG allows RGB and
    // the alpha types just 8 and 16 bits, and palettes at most 8, so other depths cannot be added
    // for them.
    std::vector<PngKind> kinds = {
        {"grey 1-bit", PNG_COLOR_TYPE_GRAY, 1},
        {"grey 2-bit", PNG_COLOR_TYPE_GRAY, 2},
        {"grey 4-bit", PNG_COLOR_TYPE_GRAY, 4},
        {"grey 8-bit", PNG_COLOR_TYPE_GRAY, 8},
        {"grey 16-bit", PNG_COLOR_TYPE_GRAY, 16},
        {"grey 8-bit, transparent colour", PNG_COLOR_TYPE_GRAY, 8, false, Transparency::OneColour},
        {"grey+alpha 8-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
        {"grey+alpha 16-bit", PNG_COLOR_TYPE_GRAY_ALPHA, 16},
        {"RGB 8-bit", PNG_COLOR_TYPE_RGB, 8},
        {"RGB 16-bit", PNG_COLOR_TYPE_RGB, 16},
        {"RGB 8-bit, transparent colour", PNG_COLOR_TYPE_RGB, 8, false, Transparency::OneColour},
        {"RGBA 8-bit", PNG_COLOR_TYPE_RGB_ALPHA, 8},
        {"RGBA 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16},
        {"RGBA 8-bit, interlaced", PNG_COLOR_TYPE_RGB_ALPHA, 8, true},
        {"grey 2-bit, interlaced", PNG_COLOR_TYPE_GRAY, 2, true},
        {"palette 1-bit", PNG_COLOR_TYPE_PALETTE, 1},
        {"palette 2-bit", PNG_COLOR_TYPE_PALETTE, 2},
        {"palette 4-bit", PNG_COLOR_TYPE_PALETTE, 4},
        {"palette 8-bit", PNG_COLOR_TYPE_PALETTE, 8},
        {"palette 4-bit, one transparent entry", PNG_COLOR_TYPE_PALETTE, 4, false,
         Transparency::OneColour},
        {"palette 4-bit, graded alphas", PNG_COLOR_TYPE_PALETTE, 4, false, Transparency::Graded},
        {"palette 8-bit, graded alphas, interlaced", PNG_COLOR_TYPE_PALETTE, 8, true,
         Transparency::Graded},
    };
    return kinds;
}

std::vector<uint8_t> makePng(const PngKind& kind, int width, int height) {
    std::vector<std::vector<uint8_t>> rows;
    for (int y = 0; y < height; ++y) rows.push_back(packedRow(kind, y, width));
    std::vector<uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // Either create call can return null and the writing can fail midway. In each case the result
    // is empty, never part of a file, so callers can test for that.
    if (!info || !write(png, info, kind, width, height, rows, out)) out.clear();
    png_destroy_write_struct(&png, info ? &info : nullptr);
    return out;
}

}  // namespace milkatos::test
