#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// A picture's pixels: rows from the top, packed, four bytes per pixel in the order red, green,
// blue, alpha, with straight (not premultiplied) alpha — the layout OpenGL ES uploads as
// GL_RGBA / GL_UNSIGNED_BYTE.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // width × height × 4 bytes

    static constexpr int kBytesPerPixel = 4;

    bool empty() const { return width <= 0 || height <= 0; }
    size_t rowBytes() const { return static_cast<size_t>(width) * kBytesPerPixel; }
    uint8_t* row(int y) { return pixels.data() + static_cast<size_t>(y) * rowBytes(); }
    const uint8_t* row(int y) const { return pixels.data() + static_cast<size_t>(y) * rowBytes(); }
};

}  // namespace engine
