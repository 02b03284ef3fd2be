#pragma once

inline constexpr int kHeroNameCount = 40;

// The hero of stage index 0 to 39 in the game's language (the texts "hero.01" to "hero.40" of
// engine::StringTable::shared()), as shown on the name plate and in the result and tweet texts;
// "" for any other index. Valid until the table changes.
const char* get_hero_name(int stageIndex);
