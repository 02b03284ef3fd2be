/*
 * Decodes PNG bytes held in memory with SDL_image and words the first mismatch between two
 * pictures. A test feeds the engine's own decoding and this one to the comparison, so both must
 * hold red, green, blue and alpha bytes in that order.
 */
#include "sdl_image_reference.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstring>

namespace milkatos::test {

engine::RgbaImage decodedBySdlImage(const std::vector<uint8_t>& bytes) {
    engine::RgbaImage image;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 makes IMG_Load_RW close source even when decoding fails, so it is not closed here.
    SDL_Surface* decoded = source ? IMG_Load_RW(source, 1) : nullptr;
    if (!decoded) return image;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(decoded);
    if (!rgba) return image;
    image.width = rgba->w;
    image.height = rgba->h;
    image.pixels.resize(image.rowBytes() * image.height);
    // Copied row by row, because SDL may pad rows and pitch can exceed rowBytes().
    for (int y = 0; y < image.height; ++y)
        std::memcpy(image.row(y), static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch,
                    image.rowBytes());
    SDL_FreeSurface(rgba);
    return image;
}

std::string firstDifference(const engine::RgbaImage& ours, const engine::RgbaImage& theirs) {
    if (ours.width != theirs.width || ours.height != theirs.height)
        return "size " + std::to_string(ours.width) + "x" + std::to_string(ours.height) +
               " against " + std::to_string(theirs.width) + "x" + std::to_string(theirs.height);
    for (size_t i = 0; i < ours.pixels.size(); ++i) {
        if (ours.pixels[i] == theirs.pixels[i]) continue;
        // In a picture 10 wide, byte 50 is in pixel 12: channel B at (2, 1).
        const size_t pixel = i / engine::RgbaImage::kBytesPerPixel;
        const char channel = "RGBA"[i % engine::RgbaImage::kBytesPerPixel];
        return "pixel (" + std::to_string(pixel % ours.width) + ", " +
               std::to_string(pixel / ours.width) + ") channel " + std::string(1, channel) + ": " +
               std::to_string(ours.pixels[i]) + " against " + std::to_string(theirs.pixels[i]);
    }
    return "";
}

}  // namespace milkatos::test
