/*
 * Shows a blinking item and turns a touch on it into an inventory entry. The animation runs from
 * the scheduled update(), while touches arrive only between onEnter() and onExit(), which register
 * and remove the object as a targeted delegate.
 */
#include "game/effects/twinkle_object.h"

#include <iterator>

#include "engine/base/ref.h"
#include "engine/scene/director.h"
#include "game/persistence/inventory.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

using engine::Rect;

namespace {
constexpr const char* kImage = "lv04_obj.png";
const Rect kRects[] = {{112, 72, 16, 16}, {136, 72, 16, 16}, {0, 0, 0, 0}};
// Entry 2 is the empty rectangle: six visible entries of 5 ticks are followed by eight invisible
// ones, 30 ticks against 40.
constexpr int kSequence[] = {0, 1, 0, 1, 0, 1, 2, 2, 2, 2, 2, 2, 2, 2};
constexpr int kTicksPerEntry = 5;
constexpr int kItemId = 0;
}  // namespace

TwinkleObject* TwinkleObject::create() {
    return engine::create<TwinkleObject>();
}

bool TwinkleObject::init() {
    if (!initWithFile(kImage, kRects[0])) return false;
    anim_.setAnim(kRects, kSequence, static_cast<int>(std::size(kSequence)), kTicksPerEntry);
    scheduleUpdate();
    return true;
}

void TwinkleObject::update(float dt) {
    anim_.update(dt);
}

void TwinkleObject::onEnter() {
    Sprite::onEnter();
    engine::Director::shared().getTouchDispatcher().addTargetedDelegate(this, kTouchPriority, true);
}

void TwinkleObject::onExit() {
    Sprite::onExit();
    // The class has two bases, so the cast picks the touch delegate part as the one to be removed.
    engine::Director::shared().getTouchDispatcher().removeDelegate(
        static_cast<engine::TargetedTouchDelegate*>(this));
}

bool TwinkleObject::onTouchBegan(engine::Touch* touch) {
    // Returning false leaves the touch unclaimed, so other delegates can still receive it.
    if (!NodeHelper::touchInNode(this, touch, kTouchMargin)) return false;
    // The delegate's reaction or the removal below may release the last reference while this
    // handler is still running.
    engine::RetainGuard keep(this);
    playSound(se_get_item);
    Inventory::sharedInstance()->addItem(kItemId);
    if (delegate_) delegate_->twinkleObjectTouched();
    removeFromParentAndCleanup(true);
    return true;
}
