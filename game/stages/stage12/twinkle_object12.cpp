/*
 * Turns a touch on or near the twinkle into an item in the inventory and takes the twinkle off the
 * stage.
 */
#include "game/stages/stage12/twinkle_object12.h"

#include "engine/base/ref.h"
#include "game/persistence/inventory.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

TwinkleObject12* TwinkleObject12::create() {
    return engine::create<TwinkleObject12>();
}

bool TwinkleObject12::onTouchBegan(engine::Touch* touch) {
    if (!NodeHelper::touchInNode(this, touch, kTouchMargin)) return false;
    // Removal may release the last reference, so this one keeps the object alive until the handler
    // returns.
    engine::RetainGuard keep(this);
    playSound(se_get_item);
    Inventory::sharedInstance()->addItem(kItemId);
    removeFromParentAndCleanup(true);
    return true;
}
