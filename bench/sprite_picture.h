#pragma once

// The picture the sprite benchmarks draw a thousand times: 24 × 24 pixels of opaque orange
// around a half-transparent blue square.
#include <filesystem>
#include <string>

#include "engine/render/image/png_codec.h"
#include "engine/render/image/rgba_image.h"

namespace bench {

inline engine::RgbaImage spritePicture() {
    constexpr int kSide = 24, kInner = 4;
    engine::RgbaImage image;
    image.width = image.height = kSide;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const bool inner =
                x >= kInner && x < kSide - kInner && y >= kInner && y < kSide - kInner;
            if (inner) {
                image.pixels.insert(image.pixels.end(), {40, 90, 200, 200});
            } else {
                image.pixels.insert(image.pixels.end(), {220, 160, 40, 255});
            }
        }
    }
    return image;
}

// The picture as a PNG file in the temporary folder, named `name`; returns its path.
inline std::string writeSpritePng(const std::string& name) {
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    engine::writePngFile(path, spritePicture());
    return path;
}

}  // namespace bench
