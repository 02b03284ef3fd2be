#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine::text {

// How much of each pixel text covers, 0 to 255: rows from the top, one byte per pixel, packed.
struct CoverageImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width × height bytes

    CoverageImage() = default;
    CoverageImage(int w, int h)
        : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0) {}

    bool empty() const { return width <= 0 || height <= 0; }
    uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * width; }
    const uint8_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * width; }
};

}  // namespace engine::text
