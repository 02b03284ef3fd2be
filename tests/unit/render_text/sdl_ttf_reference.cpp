/*
 * Draws a label with SDL_ttf as a reference for the engine's own text. The lines come from the
 * engine's splitLines, are measured, rendered one by one and blended onto a single surface, whose
 * alpha is then copied out as coverage. The font is opened and closed on each call, while SDL_ttf
 * itself stays up until the test program ends.
 */
#include "sdl_ttf_reference.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/render/text/text_layout.h"

namespace milkatos::test {
namespace {

constexpr SDL_Color kWhite{255, 255, 255, 255};

// SDL_ttf starts on first use and stops with the test program.
class StopSdlTtf : public ::testing::Environment {
  public:
    // TTF_Init is counted, so quitting is repeated until no initialisation is left.
    void TearDown() override {
        while (TTF_WasInit()) TTF_Quit();
    }
};

// Registered during static initialisation, before the tests run; googletest takes ownership of the
// object and deletes it.
const auto* const kStop = ::testing::AddGlobalTestEnvironment(new StopSdlTtf);

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

SdlTtfText drawnBySdlTtf(const engine::text::FontFace& face, int pixelSize,
                         const std::string& text) {
    SdlTtfText out;
    if (!TTF_WasInit() && TTF_Init() != 0) return out;
    TTF_Font* font = TTF_OpenFontIndex(face.path.c_str(), pixelSize, face.index);
    if (!font) return out;
    // The style has to be set before measuring, since bold can change the widths.
    if (face.syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    // SDL_ttf takes null-terminated strings, and a view of one line within the text does not end
    // in a null.
    std::vector<std::string> lines;
    for (std::string_view line : engine::text::splitLines(text)) lines.emplace_back(line);
    const int row = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
    for (const std::string& line : lines)
        out.measuredWidth = std::max(out.measuredWidth, lineWidth(font, line));
    out.measuredHeight = static_cast<int>(lines.size()) * row;
    const int width = out.measuredWidth, height = out.measuredHeight;
    SDL_Surface* target =
        width > 0 && height > 0
            ? SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)
            : nullptr;
    if (target) {
        // White at zero alpha, so that blending white glyph edges onto it leaves the colour white.
        SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, 255, 255, 255, 0));
        int y = 0;
        for (const std::string& line : lines) {
            SDL_Surface* rendered =
                line.empty() ? nullptr : TTF_RenderUTF8_Blended(font, line.c_str(), kWhite);
            if (rendered) {
                SDL_Rect at{(width - rendered->w) / 2, y, rendered->w, rendered->h};
                SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(rendered, nullptr, target, &at);
                SDL_FreeSurface(rendered);
            }
            // Empty lines, and lines that failed to render, still take up their row.
            y += row;
        }
        out.coverage = engine::text::CoverageImage(width, height);
        for (int py = 0; py < height; ++py) {
            // Rows lie pitch bytes apart, which can be more than width × 4.
            const auto* pixels = reinterpret_cast<const uint32_t*>(
                static_cast<const uint8_t*>(target->pixels) + py * target->pitch);
            for (int px = 0; px < width; ++px) {
                // In ARGB8888 the alpha is the top byte of the 32-bit value.
                out.coverage.row(py)[px] = static_cast<uint8_t>(pixels[px] >> 24);
                if ((pixels[px] & 0xFFFFFF) != 0xFFFFFF) out.white = false;
            }
        }
        SDL_FreeSurface(target);
    }
    TTF_CloseFont(font);
    return out;
}

}  // namespace milkatos::test
