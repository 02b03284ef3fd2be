#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/image/rgba_image.h"

namespace milkatos::test {

// What SDL_image made of the same bytes, converted by SDL to RGBA bytes: the decoding the
// engine used before it had its own. Empty when SDL_image refuses them.
engine::RgbaImage decodedBySdlImage(const std::vector<uint8_t>& bytes);

// Where the two pictures first differ, or "" when they are the same size and bytes.
std::string firstDifference(const engine::RgbaImage& ours, const engine::RgbaImage& theirs);

}  // namespace milkatos::test
