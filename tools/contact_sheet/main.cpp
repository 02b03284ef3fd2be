// Lays screenshots side by side into one contact sheet, each reduced to a tile with its caption
// underneath.
//
// usage: milkatos_contact_sheet OUT.png COLUMNS TILE_WIDTH PICTURE.png[=CAPTION]...
#include <SDL2/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/png_codec.h"
#include "engine/render/text/font_cache.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "engine/render/text/text_layout.h"

namespace {

// Builds one large surface from the pictures named on the command line and saves it as a PNG. main
// checks the arguments, works out the grid, then for each entry loads the picture with
// readPicture, shrinks it into its tile and blends the text from captionSurface below it;
// writeSheet saves the result. A picture that cannot be read leaves its place empty and makes the
// exit code 1, but the rest of the sheet is still made. Each surface is freed by main once it has
// been used.
constexpr int kGap = 8;
constexpr int kCaptionHeight = 22;
constexpr int kCaptionPixels = 14;
constexpr SDL_Color kCaptionColour{235, 235, 240, 255};

struct Entry {
    std::string path;
    std::string caption;
};

// Splits at the first '=', so a caption may contain more of them but a path may not: "a.png=x=y"
// gives the caption "x=y". Without one, the caption is the file name after the last slash.
Entry parse(const std::string& argument) {
    const size_t eq = argument.find('=');
    if (eq == std::string::npos) {
        const size_t slash = argument.find_last_of('/');
        return {argument, argument.substr(slash == std::string::npos ? 0 : slash + 1)};
    }
    return {argument.substr(0, eq), argument.substr(eq + 1)};
}

// The picture at `path` as a 32-bit ARGB surface; null (after saying why) when it cannot be read.
SDL_Surface* readPicture(const std::string& path) {
    engine::RgbaImage image;
    std::string error;
    if (!engine::readPngFile(path, image, &error)) {
        std::fprintf(stderr, "contact sheet: %s\n", error.c_str());
        return nullptr;
    }
    // This surface only borrows the pixels of image, which go away when the function returns. The
    // conversion makes a copy that owns its pixels, so that is the one handed to the caller.
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(
        image.pixels.data(), image.width, image.height, 32, static_cast<int>(image.rowBytes()),
        SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* argb =
        rgba ? SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
    if (rgba) SDL_FreeSurface(rgba);
    return argb;
}

// The caption in its colour on a transparent surface; null when it has no width.
SDL_Surface* captionSurface(engine::text::Font& font, const std::string& caption) {
    const engine::text::CoverageImage coverage = engine::text::rasterizeText(font, caption);
    if (coverage.empty()) return nullptr;
    SDL_Surface* text = SDL_CreateRGBSurfaceWithFormat(0, coverage.width, coverage.height, 32,
                                                       SDL_PIXELFORMAT_ARGB8888);
    if (!text) return nullptr;
    // The colour fills the lower 24 bits and the coverage becomes the alpha above them: full
    // coverage gives 0xFFEBEBF0, none gives 0x00EBEBF0.
    const uint32_t colour =
        (uint32_t{kCaptionColour.r} << 16) | (kCaptionColour.g << 8) | kCaptionColour.b;
    for (int y = 0; y < coverage.height; ++y) {
        // Rows are found through pitch, in bytes, because SDL may pad them beyond width × 4.
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(text->pixels) + y * text->pitch);
        for (int x = 0; x < coverage.width; ++x)
            row[x] = colour | (uint32_t{coverage.row(y)[x]} << 24);
    }
    return text;
}

// The sheet written as a PNG file at `path`; false (after saying why) when it cannot be.
bool writeSheet(SDL_Surface* sheet, const std::string& path) {
    engine::RgbaImage image;
    image.width = sheet->w;
    image.height = sheet->h;
    image.pixels.resize(image.rowBytes() * image.height);
    // Set beforehand so that a failed conversion, which skips the write, still has a message to
    // print.
    std::string error = "SDL cannot convert the sheet";
    const bool converted =
        SDL_ConvertPixels(sheet->w, sheet->h, sheet->format->format, sheet->pixels, sheet->pitch,
                          SDL_PIXELFORMAT_RGBA32, image.pixels.data(),
                          static_cast<int>(image.rowBytes())) == 0;
    if (converted && engine::writePngFile(path, image, &error)) return true;
    std::fprintf(stderr, "contact sheet: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s OUT.png COLUMNS TILE_WIDTH PICTURE.png[=CAPTION]...\n",
                     argv[0]);
        return 2;
    }
    const std::string out = argv[1];
    const int columns = std::atoi(argv[2]);
    const int tileW = std::atoi(argv[3]);
    // atoi gives 0 for text that is not a number, so such arguments are turned away here too.
    if (columns < 1 || tileW < 8) {
        std::fprintf(stderr, "contact sheet: COLUMNS must be 1 or more and TILE_WIDTH 8 or more\n");
        return 2;
    }
    std::vector<Entry> entries;
    for (int i = 4; i < argc; ++i) entries.push_back(parse(argv[i]));
    // Every screenshot is 2:3; the tile keeps that shape.
    const int tileH = tileW * 3 / 2;
    const int count = static_cast<int>(entries.size());
    // Rounds up so that a partly filled last row counts: 7 pictures in 3 columns give 9 / 3 = 3
    // rows.
    const int rows = (count + columns - 1) / columns;
    // A gap comes before the first tile and after each one: 3 columns of 200 give 8 + 3 × 208 =
    // 632.
    const int width = kGap + columns * (tileW + kGap);
    const int height = kGap + rows * (tileH + kCaptionHeight + kGap);
    SDL_Surface* sheet =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!sheet) return 1;
    SDL_FillRect(sheet, nullptr, SDL_MapRGBA(sheet->format, 40, 40, 48, 255));
    bool ok = true;
    {
        // The font belongs to this cache, so it is used only inside the block, which ends before
        // SDL_Quit.
        engine::text::FontCache fonts(std::make_unique<engine::text::FontconfigLocator>());
        engine::text::Font* font = fonts.get("IPAexGothic", kCaptionPixels);
        for (int i = 0; i < count; ++i) {
            const int x = kGap + (i % columns) * (tileW + kGap);
            const int y = kGap + (i / columns) * (tileH + kCaptionHeight + kGap);
            SDL_Surface* source = readPicture(entries[i].path);
            if (!source) {
                ok = false;
                continue;
            }
            SDL_Rect tile{x, y, tileW, tileH};
            // The stretch needs both surfaces in the same 32-bit format, which is why readPicture
            // converts to that of the sheet. The whole picture is fitted to the tile, so one that
            // is not 2:3 comes out distorted.
            SDL_SoftStretchLinear(source, nullptr, sheet, &tile);
            SDL_FreeSurface(source);
            // Without the font the tiles are still laid out, just with no captions, and this does
            // not count as a failure.
            if (font) {
                if (SDL_Surface* text = captionSurface(*font, entries[i].caption)) {
                    SDL_Rect at{x + (tileW - text->w) / 2,
                                y + tileH + (kCaptionHeight - text->h) / 2, text->w, text->h};
                    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
                    SDL_BlitSurface(text, nullptr, sheet, &at);
                    SDL_FreeSurface(text);
                }
            }
        }
    }
    if (!writeSheet(sheet, out)) ok = false;
    SDL_FreeSurface(sheet);
    SDL_Quit();
    return ok ? 0 : 1;
}
