// Lays screenshots side by side into one contact sheet, each reduced to a tile with its caption
// underneath.
//
// usage: milkatos_contact_sheet OUT.png COLUMNS TILE_WIDTH PICTURE.png[=CAPTION]...
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/render/sdl2/font_cache.h"
#include "engine/render/sdl2/text_rasterizer.h"

namespace {

constexpr int kGap = 8;
constexpr int kCaptionHeight = 22;
constexpr int kCaptionPixels = 14;

struct Entry {
    std::string path;
    std::string caption;
};

// Splits at the first '=', so a caption may contain one but a path may not. Without '=', the
// caption is the file name with its extension: "shots/menu.png" gives "menu.png".
Entry parse(const std::string& argument) {
    const size_t eq = argument.find('=');
    if (eq == std::string::npos) {
        const size_t slash = argument.find_last_of('/');
        return {argument, argument.substr(slash == std::string::npos ? 0 : slash + 1)};
    }
    return {argument.substr(0, eq), argument.substr(eq + 1)};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.png COLUMNS TILE_WIDTH PICTURE.png[=CAPTION]...\n",
                     argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    // atoi gives 0 for text that is not a number, which the range check below rejects.
    const int columns = std::atoi(argv[2]);
    const int tileW = std::atoi(argv[3]);
    if (columns < 1 || tileW < 8) {
        std::fprintf(stderr, "contact sheet: COLUMNS must be 1 or more and TILE_WIDTH 8 or more\n");
        return 2;
    }
    std::vector<Entry> entries;
    for (int i = 4; i < argc; ++i) entries.push_back(parse(argv[i]));
    // Every screenshot is 2:3; the tile keeps that shape.
    const int tileH = tileW * 3 / 2;
    const int count = static_cast<int>(entries.size());
    // Rounds up so a partly filled last row gets its space: 7 pictures in 3 columns need (7 + 2) /
    // 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    // One leading gap, then a gap after each column. Three tiles of 100 pixels need 8 + 3 × 108 =
    // 332.
    const int width = kGap + columns * (tileW + kGap);
    const int height = kGap + rows * (tileH + kCaptionHeight + kGap);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return 1;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
    bool ok = true;
    {
        // The enclosing block destroys the cache, and the fonts obtained through it go out of use,
        // before SDL is shut down below.
        engine::FontCache fonts;
        TTF_Font* font = fonts.get("IPAexGothic", kCaptionPixels);
        for (int i = 0; i < count; ++i) {
            // Fills row by row. With 3 columns, picture 4 lands in column 1 of row 1, and tiles of
            // 100 pixels put it at x = 116.
            const int x = kGap + (i % columns) * (tileW + kGap);
            const int y = kGap + (i / columns) * (tileH + kCaptionHeight + kGap);
            SDL_Surface* picture = IMG_Load(entries[i].path.c_str());
            if (!picture) {
                std::fprintf(stderr, "contact sheet: cannot read %s: %s\n", entries[i].path.c_str(),
                             IMG_GetError());
                // An unreadable picture leaves its slot as plain background, so the others keep
                // their places, and the exit status reports it.
                ok = false;
                continue;
            }
            // The stretch below needs source and target in the same 32-bit format, whatever the
            // file held.
            SDL_Surface* source = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(picture);
            if (!source) {
                ok = false;
                continue;
            }
            SDL_Rect tile{x, y, tileW, tileH};
            // Fills the whole tile, so a picture that is not 2:3 is distorted rather than cropped.
            SDL_SoftStretchLinear(source, nullptr, sheet, &tile);
            SDL_FreeSurface(source);
            // Without the font the sheet is still made, just with no captions, and this does not
            // count as a failure.
            if (font) {
                if (SDL_Surface* text =
                        engine::rasterizeText(font, entries[i].caption, {235, 235, 240, 255})) {
                    // Centres the caption in the strip under the tile: text 16 pixels high starts
                    // 3 pixels below the picture.
                    SDL_Rect at{x + (tileW - text->w) / 2,
                                y + tileH + (kCaptionHeight - text->h) / 2, text->w, text->h};
                    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(text, nullptr, sheet, &at);
                    SDL_FreeSurface(text);
                }
            }
        }
    }
    // The sheet is saved even when some pictures failed, so a status of 1 can still come with a
    // written file.
    if (IMG_SavePNG(sheet, out.c_str()) != 0) {
        std::fprintf(stderr, "contact sheet: cannot write %s: %s\n", out.c_str(), SDL_GetError());
        ok = false;
    }
    SDL_FreeSurface(sheet);
    IMG_Quit();
    SDL_Quit();
    return ok ? 0 : 1;
}
