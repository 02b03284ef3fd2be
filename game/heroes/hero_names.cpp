/*
 * Turns a stage index into its hero's name by way of a fixed table of text ids, looked up in the
 * shared string table on each call.
 */
#include "game/heroes/hero_names.h"

#include "engine/data/string_table.h"

namespace {
// Position is the stage index, so order matters: index 0 gives "hero.01" and index 39 "hero.40".
constexpr const char* kHeroNameIds[kHeroNameCount] = {
    "hero.01", "hero.02", "hero.03", "hero.04", "hero.05", "hero.06", "hero.07", "hero.08",
    "hero.09", "hero.10", "hero.11", "hero.12", "hero.13", "hero.14", "hero.15", "hero.16",
    "hero.17", "hero.18", "hero.19", "hero.20", "hero.21", "hero.22", "hero.23", "hero.24",
    "hero.25", "hero.26", "hero.27", "hero.28", "hero.29", "hero.30", "hero.31", "hero.32",
    "hero.33", "hero.34", "hero.35", "hero.36", "hero.37", "hero.38", "hero.39", "hero.40",
};
}  // namespace

const char* get_hero_name(int stageIndex) {
    if (stageIndex < 0 || stageIndex >= kHeroNameCount) return "";
    return engine::StringTable::shared().get(kHeroNameIds[stageIndex]).c_str();
}
