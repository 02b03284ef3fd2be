/*
 * Builds an animated flame whose kind selects both its sheet and its row of picture rectangles,
 * and passes frame time on to the animation helper.
 */
#include "game/effects/fire_sprite.h"

#include "engine/base/ref.h"

using engine::Rect;

namespace {
constexpr int kKindCount = 3;
constexpr const char* kImages[kKindCount] = {"lv04_obj.png", "lv11_obj.png", "lv32_obj.png"};
const Rect kRects[kKindCount][3] = {
    {{0, 128, 56, 96}, {64, 128, 56, 96}, {128, 112, 64, 112}},
    {{0, 72, 56, 96}, {64, 72, 56, 96}, {128, 56, 64, 112}},
    {{0, 72, 56, 96}, {64, 72, 56, 96}, {128, 56, 64, 112}},
};
constexpr int kSequence[] = {0, 1, 2};
constexpr int kTicksPerEntry = 5;

// The kind indexes both tables, and an enum can hold a value outside its named ones, so the range
// is checked first.
bool isKind(FireEffect::eFire kind) {
    return kind >= 0 && kind < kKindCount;
}
}  // namespace

FireSprite* FireSprite::create(engine::Texture* texture, FireEffect::eFire kind) {
    return engine::create<FireSprite>(texture, kind);
}

const char* FireSprite::imageFile(FireEffect::eFire kind) {
    return isKind(kind) ? kImages[kind] : nullptr;
}

bool FireSprite::init(engine::Texture* texture, FireEffect::eFire kind) {
    if (!isKind(kind) || !initWithTexture(texture, kRects[kind][0])) return false;
    kind_ = kind;
    // FireEffect::fire() positions a flame by its base and relies on this anchor.
    setAnchorPoint({0.5f, 0});
    // Three entries of 5 ticks make a loop of 15 ticks.
    anim_.setAnim(kRects[kind], kSequence, 3, kTicksPerEntry);
    scheduleUpdate();
    return true;
}

void FireSprite::update(float dt) {
    anim_.update(dt);
}
