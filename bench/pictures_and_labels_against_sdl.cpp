// What a picture and a label cost the engine's own decoding and text (engine/render/image,
// engine/render/text) beside SDL_image and SDL_ttf, which did the same before: the game's
// largest picture decoded from memory, all of its pictures decoded once (what a start-up
// decodes), and the result dialog's two-line label set at 2x, with the font already open and
// with the font opened first.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/png_codec.h"
#include "engine/render/text/font_cache.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"
#include "engine/render/text/text_layout.h"

namespace {

namespace fs = std::filesystem;

// This name is looked up in resources-hd only; everyPicture() takes in both folders.
constexpr const char* kLargestPicture = "select_obj.png";
constexpr const char* kLabel = "インテリ魔法使い\nの倒しかたをおぼえた！";
constexpr const char* kLabelFont = "Arial-BoldMT";
// The same number goes to the engine's font cache and to TTF_OpenFontIndex, so change it here and
// both sides stay comparable.
constexpr int kLabelPixels = 32;

// Reads the file byte for byte, with no whitespace skipped. A file that cannot be opened gives an
// empty vector rather than an error.
std::vector<uint8_t> bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pictures are read on the first call and kept, so both decoders get the same bytes in the
// same order. The folders are not searched recursively, the extension must be exactly ".png", and
// a missing folder throws.
const std::vector<std::vector<uint8_t>>& everyPicture() {
    static const std::vector<std::vector<uint8_t>> files = [] {
        std::vector<std::vector<uint8_t>> all;
        for (const char* folder : {"resources-sd", "resources-hd"}) {
            for (const auto& entry : fs::directory_iterator(fs::path(MILKATOS_BENCH_ART) / folder))
                if (entry.path().extension() == ".png") all.push_back(bytesOf(entry.path()));
        }
        return all;
    }();
    return files;
}

const std::vector<uint8_t>& largestPicture() {
    static const std::vector<uint8_t> bytes =
        bytesOf(fs::path(MILKATOS_BENCH_ART) / "resources-hd" / kLargestPicture);
    return bytes;
}

// The image is local, so releasing its pixels counts as part of each decode, as freeing the
// surfaces does on the SDL side.
bool decodeWithEngine(const std::vector<uint8_t>& bytes) {
    engine::RgbaImage image;
    return engine::decodePng(bytes.data(), bytes.size(), image);
}

// As the renderers used SDL_image: decoded, then converted to the bytes they upload.
bool decodeWithSdlImage(const std::vector<uint8_t>& bytes) {
    // The final 1 hands the stream to SDL_image, which closes it even when decoding fails. The
    // stream only borrows the bytes, so they must outlive this call.
    SDL_Surface* decoded =
        IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!decoded) return false;
    // RGBA32 means the bytes R, G, B, A in memory on either endianness. The conversion makes a
    // separate surface, so the decoded one can be freed right after it.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (rgba) SDL_FreeSurface(rgba);
    return rgba != nullptr;
}

void BM_LargestPicture_Engine(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(decodeWithEngine(largestPicture()));
}
BENCHMARK(BM_LargestPicture_Engine)->Unit(benchmark::kMillisecond);

void BM_LargestPicture_SdlImage(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(decodeWithSdlImage(largestPicture()));
}
BENCHMARK(BM_LargestPicture_SdlImage)->Unit(benchmark::kMillisecond);

// One iteration is a pass over both folders, so the time reported is for the whole set and not for
// one picture.
void BM_EveryPicture_Engine(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& file : everyPicture()) benchmark::DoNotOptimize(decodeWithEngine(file));
    }
}
BENCHMARK(BM_EveryPicture_Engine)->Unit(benchmark::kMillisecond);

void BM_EveryPicture_SdlImage(benchmark::State& state) {
    for (auto _ : state) {
        for (const auto& file : everyPicture()) benchmark::DoNotOptimize(decodeWithSdlImage(file));
    }
}
BENCHMARK(BM_EveryPicture_SdlImage)->Unit(benchmark::kMillisecond);

// The font is located once and the answer kept. The SDL_ttf side and the fresh-font benchmarks
// open the file and face index found here, so they draw from the same face.
engine::text::FontFace labelFace() {
    static const engine::text::FontFace face = engine::text::FontconfigLocator().locate(kLabelFont);
    return face;
}

// The size of the finished pixel buffer is returned to give the caller a result that depends on
// the work; it is 0 when the cache has no font to give.
size_t labelWithEngine(engine::text::FontCache& fonts) {
    engine::text::Font* font = fonts.get(kLabelFont, kLabelPixels);
    return font ? engine::text::whiteRgba(engine::text::rasterizeText(*font, kLabel)).pixels.size()
                : 0;
}

// As the renderers used SDL_ttf: each line rendered and blended onto a canvas of the text's size.
int labelWithSdlTtf(TTF_Font* font) {
    // SDL_ttf takes null-terminated strings, which a string_view does not promise, so each line is
    // copied.
    std::vector<std::string> lines;
    for (std::string_view line : engine::text::splitLines(kLabel)) lines.emplace_back(line);
    // The widest line must be known before the canvas is made, and centring needs it too, so the
    // lines are measured in a pass of their own.
    int width = 0;
    for (const std::string& line : lines) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, line.c_str(), &w, &h);
        width = std::max(width, w);
    }
    // The larger of the two keeps a line from running into the next: a skip of 36 and a height of
    // 37 give rows of 37, so two lines need a canvas 74 high.
    const int row = std::max(TTF_FontLineSkip(font), TTF_FontHeight(font));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(
        0, width, row * static_cast<int>(lines.size()), 32, SDL_PIXELFORMAT_ARGB8888);
    // Transparent, but white: blending mixes the canvas colour into the glyph edges. A
    // half-covered pixel stays 255 white with alpha near 128, where a black canvas would turn it
    // grey.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    int y = 0;
    for (const std::string& line : lines) {
        if (SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, line.c_str(), {255, 255, 255, 255})) {
            // Centres the line: one 200 wide on a canvas of 300 starts at x 50.
            SDL_Rect at{(width - drawn->w) / 2, y, drawn->w, drawn->h};
            SDL_BlitSurface(drawn, nullptr, canvas, &at);
            SDL_FreeSurface(drawn);
        }
        // Moves on even when a line gave no surface, so the lines after it keep their rows.
        y += row;
    }
    const int pixels = canvas->w * canvas->h;
    SDL_FreeSurface(canvas);
    return pixels;
}

// Needs TTF_Init first; the caller closes the font before TTF_Quit. Where the located face has no
// bold of its own, SDL_ttf is told to embolden it.
TTF_Font* openWithSdlTtf() {
    TTF_Font* font = TTF_OpenFontIndex(labelFace().path.c_str(), kLabelPixels, labelFace().index);
    if (font && labelFace().syntheticBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
}

void BM_Label_Engine(benchmark::State& state) {
    engine::text::FontCache fonts(std::make_unique<engine::text::FontconfigLocator>());
    // An untimed first label opens the font, so the loop finds it in the cache.
    labelWithEngine(fonts);
    for (auto _ : state) benchmark::DoNotOptimize(labelWithEngine(fonts));
}
BENCHMARK(BM_Label_Engine)->Unit(benchmark::kMicrosecond);

void BM_Label_SdlTtf(benchmark::State& state) {
    TTF_Init();
    TTF_Font* font = openWithSdlTtf();
    labelWithSdlTtf(font);
    for (auto _ : state) benchmark::DoNotOptimize(labelWithSdlTtf(font));
    TTF_CloseFont(font);
    TTF_Quit();
}
BENCHMARK(BM_Label_SdlTtf)->Unit(benchmark::kMicrosecond);

// The font file opened and its glyphs drawn for the first time: a label on the first screen.
void BM_LabelWithAFreshFont_Engine(benchmark::State& state) {
    const engine::text::FontFace face = labelFace();
    for (auto _ : state) {
        // A new cache for each iteration holds no font yet, and the locator is given the path
        // directly, so no fontconfig search is timed.
        engine::text::FontCache fonts(
            std::make_unique<engine::text::FontFileLocator>(face.path, face.index));
        benchmark::DoNotOptimize(labelWithEngine(fonts));
    }
}
BENCHMARK(BM_LabelWithAFreshFont_Engine)->Unit(benchmark::kMicrosecond);

void BM_LabelWithAFreshFont_SdlTtf(benchmark::State& state) {
    // The library is started once outside the loop; opening and closing the font are timed.
    TTF_Init();
    for (auto _ : state) {
        TTF_Font* font = openWithSdlTtf();
        benchmark::DoNotOptimize(labelWithSdlTtf(font));
        TTF_CloseFont(font);
    }
    TTF_Quit();
}
BENCHMARK(BM_LabelWithAFreshFont_SdlTtf)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
