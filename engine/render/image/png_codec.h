#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image/rgba_image.h"

namespace engine {

// PNG files to and from RgbaImage, through libpng. Every PNG colour type and depth is read:
// 16-bit channels keep their high byte, palettes, grey and 1-, 2- and 4-bit pixels are
// expanded, a tRNS chunk becomes alpha, pictures without alpha are opaque, interlaced files
// are put together; no gamma or colour-space conversion is applied. A file that is not a PNG,
// breaks off early, fails a checksum or is larger than kMaxPngSide in either direction is
// refused; any bytes at all are safe input.

inline constexpr int kMaxPngSide = 8192;

// Decodes the `size` bytes at `data` into `image`. False (with `image` emptied and the reason
// in `error`, when given) when they are not a readable PNG.
bool decodePng(const uint8_t* data, size_t size, RgbaImage& image, std::string* error = nullptr);

// `image` (8-bit RGBA, not interlaced) as the bytes of a PNG file, in `out`. False (with the
// reason in `error`) when the image is empty or its pixels do not match its size.
bool encodePng(const RgbaImage& image, std::vector<uint8_t>& out, std::string* error = nullptr);

// The PNG file at `path`; false as decodePng, or when the file cannot be read. The error names
// the file.
bool readPngFile(const std::string& path, RgbaImage& image, std::string* error = nullptr);

// Writes `image` (8-bit RGBA, not interlaced) to `path`, replacing the file. False (with the
// reason in `error`) when the image is empty or the file cannot be written.
bool writePngFile(const std::string& path, const RgbaImage& image, std::string* error = nullptr);

}  // namespace engine
