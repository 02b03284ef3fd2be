#pragma once

#include "engine/base/geometry.h"
#include "game/framework/hero_names.h"

// The object sheet of each stage index ("lv01_obj.png" ... "lv40_obj.png"; index 21 has
// "lv22_obj1.png").
extern const char* const files[kStageCount];

// The standing hero's rectangle in the stage's sheet; false for an index outside 0 to 39.
bool heroImageRect(int stageIndex, engine::Rect& rect);
