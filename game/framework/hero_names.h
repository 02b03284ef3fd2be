#pragma once

// The hero of stage index 0 to 39, as shown on the name plate and in the result and tweet texts;
// "" for any other index.
const char* get_hero_name(int stageIndex);

inline constexpr int kStageCount = 40;
