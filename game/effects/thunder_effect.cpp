/*
 * Plays the bolt's picture sequence and ends it. The scheduled update() drives the animation
 * helper, which calls end() once the sequence is through; end() runs the owner's callback and
 * takes the bolt off its parent.
 */
#include "game/effects/thunder_effect.h"

#include <iterator>

#include "engine/base/ref.h"

using engine::Rect;

namespace {
constexpr const char* kImage = "lv10_obj.png";
const Rect kRects[] = {{128, 0, 80, 288}, {216, 0, 80, 288}, {304, 0, 80, 288}, {392, 0, 80, 288}};
constexpr int kSequence[] = {0, 1, 2, 3, 0, 1, 2, 3, 0, 1, 2, 3};
constexpr int kTicksPerEntry = 5;
}  // namespace

ThunderEffect* ThunderEffect::create() {
    return engine::create<ThunderEffect>();
}

bool ThunderEffect::init() {
    if (!initWithFile(kImage, kRects[0])) return false;
    // Twelve entries of 5 ticks make 60 ticks, the one second the bolt lasts.
    anim_.setAnim(kRects, kSequence, static_cast<int>(std::size(kSequence)), kTicksPerEntry,
                  [this] { return end(); });
    scheduleUpdate();
    return true;
}

void ThunderEffect::update(float dt) {
    // end() runs inside this call and may drop the last reference to the bolt, so the guard keeps
    // it and `anim_` alive until the helper has returned.
    engine::RetainGuard keep(this);
    anim_.update(dt);
}

bool ThunderEffect::end() {
    // The callback may take the bolt off the stage itself.
    const std::function<void()> callback = endCallback_;
    if (callback) callback();
    removeFromParentAndCleanup(true);
    return false;
}
