/*
 * update() adds each frame's dt to an age, which onTouchBegan() compares with kUntouchableSeconds
 * before it gives the item to the shared inventory.
 */
#include "game/stages/stage14/twinkle_object14.h"

#include "engine/base/ref.h"
#include "game/persistence/inventory.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

TwinkleObject14* TwinkleObject14::create() {
    return engine::create<TwinkleObject14>();
}

void TwinkleObject14::update(float dt) {
    TwinkleObject::update(dt);
    age_ += dt;
}

bool TwinkleObject14::onTouchBegan(engine::Touch* touch) {
    if (!NodeHelper::touchInNode(this, touch, kTouchMargin)) return false;
    if (age_ <= kUntouchableSeconds) return true;
    // Leaving the parent can drop the last reference to this object, so one is held here until the
    // function returns.
    engine::RetainGuard keep(this);
    playSound(se_get_item);
    Inventory::sharedInstance()->addItem(kItemId);
    removeFromParentAndCleanup(true);
    return true;
}
