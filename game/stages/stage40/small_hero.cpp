/*
 * Gives each small hero his own square of the sheet and a single point.
 */
#include "game/stages/stage40/small_hero.h"

#include "game/stages/stage40/sheet.h"

namespace stage40 {
namespace {
constexpr float kSide = 32;
constexpr float kFirstRowY = 64;
}  // namespace

engine::Rect SmallHero::rectFor(int index) {
    // Index 27 is column 7 of row 2: x = 224, y = 64 + 64 = 128.
    return {kSide * static_cast<float>(index % kColumns),
            kFirstRowY + kSide * static_cast<float>(index / kColumns), kSide, kSide};
}

bool SmallHero::init(int index) {
    if (index < 0 || index >= kCount) return false;
    if (!initWithFile(kSheet, rectFor(index))) return false;
    setHP(1);
    return true;
}

}  // namespace stage40
