#pragma once

#include <string>
#include <vector>

#include <SDL2/SDL_pixels.h>

typedef struct _TTF_Font TTF_Font;
struct SDL_Surface;

namespace engine {

// "a\nb" → {"a", "b"}; a trailing "\n" ends with an empty line.
std::vector<std::string> splitLines(const std::string& text);

// The pixel size of UTF-8 `text` set in `font`: the widest line by one row per line.
void measureTextPixels(TTF_Font* font, const std::string& text, int& width, int& height);

// `text` in `color` on a transparent background of exactly the measured size, each line centred.
// A 32-bit surface the caller frees; null when the text has no width.
SDL_Surface* rasterizeText(TTF_Font* font, const std::string& text, SDL_Color color);

}  // namespace engine
