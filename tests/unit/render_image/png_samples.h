#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace milkatos::test {

// A PNG file of every colour type, depth, transparency and interlacing libpng can write, made
// with libpng itself, with a pattern that reaches every sample value the depth allows.
struct PngKind {
    const char* name;
    int colorType;  // PNG_COLOR_TYPE_*
    int bitDepth;
    bool interlaced = false;
    // Palette: a tRNS chunk with one transparent entry, or with graded alphas; grey and RGB: a
    // transparent colour.
    enum class Transparency { None, OneColour, Graded } transparency = Transparency::None;
};

std::vector<PngKind> everyPngKind();

std::vector<uint8_t> makePng(const PngKind& kind, int width, int height);

// The 8-bit RGBA the pattern of makePng stands for, worked out from the samples themselves:
// grey replicated into red, green and blue, low depths scaled up to 255, 16-bit samples cut to
// their high byte, palette entries looked up, the transparent colour or entry at alpha 0.
std::vector<uint8_t> expectedRgba(const PngKind& kind, int width, int height);

}  // namespace milkatos::test
