// Writes the sprite sheets listed in the art manifest into <out>/resources-hd (2x) and
// <out>/resources-sd (1x), drawn by the painter, lettered in Japanese (<text>/ja.tsv). A sheet
// that letters words is drawn again for every other table <text>/CODE.tsv into
// <out>/resources-hd/CODE/ and <out>/resources-sd/CODE/; one without words exists once. A real
// picture under the art folder replaces the drawn one, in every language:
// <art>/resources-hd/NAME or <art>/resources-sd/NAME is copied to that folder as it is;
// <art>/NAME is taken at the scale its size shows (1x or 2x of the listed sheet) and scaled for
// the other folder. Pictures under <art> that the manifest does not list are copied to both.
#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "art_manifest.h"
#include "engine/data/string_table.h"
#include "engine/render/image/png_codec.h"
#include "painter.h"
#include "words.h"

namespace fs = std::filesystem;

namespace {

struct Folder {
    const char* name;
    float scale;
};
constexpr Folder kFolders[] = {{"resources-hd", 2}, {"resources-sd", 1}};

// The surface's pixels as RGBA bytes; empty when SDL cannot convert them.
engine::RgbaImage rgbaOf(SDL_Surface* surface) {
    engine::RgbaImage image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(image.rowBytes() * image.height);
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.row(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    image.rowBytes());
    SDL_FreeSurface(rgba);
    return image;
}

// A surface of its own holding `image`; null when SDL cannot make one.
SDL_Surface* surfaceOf(const engine::RgbaImage& image) {
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormat(0, image.width, image.height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return nullptr;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(static_cast<uint8_t*>(surface->pixels) + y * surface->pitch, image.row(y),
                    image.rowBytes());
    return surface;
}

bool save(SDL_Surface* surface, const fs::path& path) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    std::string error = "SDL cannot convert the picture";
    const engine::RgbaImage image = rgbaOf(surface);
    if (!image.empty() && engine::writePngFile(path.string(), image, &error)) return true;
    std::fprintf(stderr, "art generator: %s\n", error.c_str());
    return false;
}

bool copyFile(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_directories(to.parent_path(), ec);
    if (fs::copy_file(from, to, fs::copy_options::overwrite_existing, ec)) return true;
    std::fprintf(stderr, "art generator: cannot copy %s to %s: %s\n", from.c_str(), to.c_str(),
                 ec.message().c_str());
    return false;
}

// `picture` resized by `factor` with linear filtering.
SDL_Surface* scaled(SDL_Surface* picture, float factor) {
    SDL_Surface* source = SDL_ConvertSurfaceFormat(picture, SDL_PIXELFORMAT_ARGB8888, 0);
    if (!source) return nullptr;
    const int w = std::max(1, static_cast<int>(std::lround(source->w * factor)));
    const int h = std::max(1, static_cast<int>(std::lround(source->h * factor)));
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (out && SDL_SoftStretchLinear(source, nullptr, out, nullptr) != 0) {
        SDL_FreeSurface(out);
        out = nullptr;
    }
    SDL_FreeSurface(source);
    return out;
}

// A real picture drawn at some scale, written for the folder at `folder.scale`.
bool placeRealPicture(const fs::path& picturePath, const ArtSheet& sheet, const Folder& folder,
                      const fs::path& out) {
    engine::RgbaImage pixels;
    std::string error = "SDL cannot hold " + picturePath.string();
    SDL_Surface* picture =
        engine::readPngFile(picturePath.string(), pixels, &error) ? surfaceOf(pixels) : nullptr;
    if (!picture) {
        std::fprintf(stderr, "art generator: %s\n", error.c_str());
        return false;
    }
    const float pointsWide = sheet.widthPoints();
    const float pictureScale = pointsWide > 0 && picture->w >= 1.5f * pointsWide ? 2.0f : 1.0f;
    bool ok;
    if (pictureScale == folder.scale) {
        ok = copyFile(picturePath, out);
    } else {
        SDL_Surface* resized = scaled(picture, folder.scale / pictureScale);
        ok = resized && save(resized, out);
        if (resized) SDL_FreeSurface(resized);
    }
    SDL_FreeSurface(picture);
    return ok;
}

// The texts of one language the pictures are lettered in.
struct Language {
    std::string code;
    engine::StringTable texts;
};

constexpr const char* kDrawnLanguage = "ja";

// Japanese first, then every other table in `textDir`, each read over the Japanese texts so that
// a text it lacks is lettered in Japanese, as the game shows it.
bool readLanguages(const fs::path& textDir, std::vector<Language>& languages) {
    Language japanese{kDrawnLanguage, {}};
    std::string error;
    if (!japanese.texts.readFile((textDir / (std::string(kDrawnLanguage) + ".tsv")).string(),
                                 &error)) {
        std::fprintf(stderr, "art generator: %s\n", error.c_str());
        return false;
    }
    std::vector<fs::path> tables;
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(textDir, ec)) {
        if (entry.path().extension() == ".tsv" && entry.path().stem() != kDrawnLanguage)
            tables.push_back(entry.path());
    }
    std::sort(tables.begin(), tables.end());
    languages.push_back(japanese);
    for (const fs::path& table : tables) {
        Language other{table.stem().string(), japanese.texts};
        engine::StringTable own;
        if (!own.readFile(table.string(), &error)) {
            std::fprintf(stderr, "art generator: %s\n", error.c_str());
            return false;
        }
        other.texts.overlay(own);
        languages.push_back(std::move(other));
    }
    return true;
}

bool drawSheet(const ArtSheet& sheet, const Folder& folder, const fs::path& out) {
    SDL_Surface* picture = art::paintSheet(sheet, folder.scale);
    if (!picture) {
        std::fprintf(stderr, "art generator: cannot draw %s\n", sheet.file.c_str());
        return false;
    }
    const bool ok = save(picture, out);
    SDL_FreeSurface(picture);
    return ok;
}

bool writeSheet(const ArtSheet& sheet, const fs::path& artDir, const fs::path& outDir,
                const std::vector<Language>& languages) {
    bool ok = true;
    for (const Folder& folder : kFolders) {
        const fs::path out = outDir / folder.name / sheet.file;
        const fs::path exact = artDir / folder.name / sheet.file;
        const fs::path any = artDir / sheet.file;
        std::error_code ec;
        if (fs::is_regular_file(exact, ec)) {
            ok = copyFile(exact, out) && ok;
            continue;
        }
        if (fs::is_regular_file(any, ec)) {
            ok = placeRealPicture(any, sheet, folder, out) && ok;
            continue;
        }
        art::useWords(&languages.front().texts);
        const size_t asked = art::wordsAsked();
        ok = drawSheet(sheet, folder, out) && ok;
        if (art::wordsAsked() == asked) continue;
        for (size_t i = 1; i < languages.size(); ++i) {
            art::useWords(&languages[i].texts);
            ok = drawSheet(sheet, folder, outDir / folder.name / languages[i].code / sheet.file) &&
                 ok;
        }
    }
    art::useWords(nullptr);
    return ok;
}

bool isListed(const std::vector<ArtSheet>& sheets, const std::string& file) {
    for (const ArtSheet& sheet : sheets) {
        if (sheet.file == file) return true;
    }
    return false;
}

bool copyUnlisted(const std::vector<ArtSheet>& sheets, const fs::path& artDir,
                  const fs::path& outDir) {
    std::error_code ec;
    if (!fs::is_directory(artDir, ec)) return true;
    bool ok = true;
    for (const auto& entry : fs::directory_iterator(artDir, ec)) {
        const std::string name = entry.path().filename().string();
        if (!entry.is_regular_file() || entry.path().extension() != ".png" ||
            isListed(sheets, name))
            continue;
        for (const Folder& folder : kFolders)
            ok = copyFile(entry.path(), outDir / folder.name / name) && ok;
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: %s ART_FOLDER TEXT_FOLDER OUTPUT_FOLDER MANIFEST.tsv...\n",
                     argv[0]);
        return 2;
    }
    std::vector<Language> languages;
    if (!readLanguages(argv[2], languages)) return 2;
    // Manifests may share a sheet: its rectangles are gathered from all of them.
    std::vector<ArtSheet> sheets;
    std::string error;
    for (int i = 4; i < argc; ++i) {
        if (!readArtManifest(argv[i], sheets, error)) {
            std::fprintf(stderr, "art generator: %s\n", error.c_str());
            return 2;
        }
    }
    bool ok = true;
    for (const ArtSheet& sheet : sheets) ok = writeSheet(sheet, argv[1], argv[3], languages) && ok;
    ok = copyUnlisted(sheets, argv[1], argv[3]) && ok;
    art::releaseCaches();
    SDL_Quit();
    return ok ? 0 : 1;
}
