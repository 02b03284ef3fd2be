/*
 * Sets UTF-8 text into a pixel surface with SDL_ttf, line by line. The text is cut at newlines,
 * sized as the widest line by a fixed row height, then each line is rendered alone and blitted
 * into its row. Measuring and drawing share the same splitting and row height, so the drawn rows
 * fill exactly the measured surface.
 */
#include "engine/render/sdl2/text_rasterizer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>

namespace engine {
namespace {

int rowHeight(TTF_Font* font) {
    // The larger of the two, so rows do not overlap in a font whose line skip is smaller than its
    // glyph height.
    return std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
}

int lineWidth(TTF_Font* font, const std::string& line) {
    int w = 0, h = 0;
    // A line SDL_ttf cannot measure counts as 0 wide, like an empty one.
    if (line.empty() || TTF_SizeUTF8(font, line.c_str(), &w, &h) != 0) return 0;
    return w;
}

}  // namespace

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        lines.push_back(
            text.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

void measureTextPixels(TTF_Font* font, const std::string& text, int& width, int& height) {
    const std::vector<std::string> lines = splitLines(text);
    width = 0;
    for (const std::string& line : lines) width = std::max(width, lineWidth(font, line));
    height = static_cast<int>(lines.size()) * rowHeight(font);
}

SDL_Surface* rasterizeText(TTF_Font* font, const std::string& text, SDL_Color color) {
    int width = 0, height = 0;
    measureTextPixels(font, text, width, height);
    // Text of newlines alone has height but no width.
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Surface* target =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!target) return nullptr;
    // Transparent pixels of the text's own colour, so blending leaves no dark fringe.
    SDL_FillRect(target, nullptr, SDL_MapRGBA(target->format, color.r, color.g, color.b, 0));
    const int row = rowHeight(font);
    int y = 0;
    for (const std::string& line : splitLines(text)) {
        if (!line.empty()) {
            if (SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, line.c_str(), color)) {
                // An odd spare pixel goes to the right: 50 in 101 starts at 25.
                SDL_Rect at{(width - rendered->w) / 2, y, rendered->w, rendered->h};
                SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
                SDL_BlitSurface(rendered, nullptr, target, &at);
                SDL_FreeSurface(rendered);
            }
        }
        // Empty and failed lines still take up their row.
        y += row;
    }
    return target;
}

}  // namespace engine
