#pragma once

#include <cstdint>

#include "engine/render/render_queue.h"

namespace engine::software {

// What the caller knows of a run of source texels: Translucent ones all have alpha strictly
// between 0 and 255.
enum class Texels { Any, Translucent };

// Blends count source pixels, tinted, over count target pixels (both 0xAARRGGBB, straight
// alpha). The ranges must not overlap.
void blendRow(uint32_t* dst, const uint32_t* src, int count, Color4B tint, BlendMode blend,
              Texels texels = Texels::Any);

// Blends one colour over count target pixels.
void fillRow(uint32_t* dst, int count, Color4B color, BlendMode blend);

}  // namespace engine::software
