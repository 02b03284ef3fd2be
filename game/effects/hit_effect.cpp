/*
 * Plays two pictures in turn and then takes itself off its parent, through the callback it gives
 * the animation helper.
 */
#include "game/effects/hit_effect.h"

#include "engine/base/ref.h"

using engine::Rect;

namespace {
constexpr const char* kImage = "lv16_obj.png";
const Rect kRects[] = {{72, 72, 40, 40}, {120, 72, 40, 40}};
constexpr int kSequence[] = {0, 1};
constexpr int kTicksPerEntry = 10;
}  // namespace

HitEffect* HitEffect::create() {
    return engine::create<HitEffect>();
}

bool HitEffect::init() {
    if (!initWithFile(kImage, kRects[0])) return false;
    anim_.setAnim(kRects, kSequence, 2, kTicksPerEntry, [this] {
        removeFromParentAndCleanup(true);
        return false;
    });
    scheduleUpdate();
    return true;
}

void HitEffect::update(float dt) {
    // The callback may drop the last reference while the helper, a member of this node, is still
    // updating.
    engine::RetainGuard keep(this);
    anim_.update(dt);
}
