/*
 * Shows a press by scaling the whole item, on top of what the engine's sprite item does. The
 * create overloads fill in null for what the caller leaves out and end in the five-argument one,
 * which hands over to the shared factory.
 */
#include "game/ui/scale_menu_item_sprite.h"

#include "game/ui/menu_item_sprite_factory.h"

ScaleMenuItemSprite* ScaleMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                 engine::Node* disabled, engine::Ref* target,
                                                 engine::SEL_MenuHandler selector) {
    return createMenuItemSprite<ScaleMenuItemSprite>(normal, selected, disabled, target, selector);
}

ScaleMenuItemSprite* ScaleMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                 engine::Ref* target,
                                                 engine::SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

ScaleMenuItemSprite* ScaleMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                                 engine::Node* disabled) {
    // Without target and selector the item has no callback from here.
    return create(normal, selected, disabled, nullptr, nullptr);
}

void ScaleMenuItemSprite::selected() {
    if (!isEnabled()) return;
    engine::MenuItemSprite::selected();
    // An absolute scale: it replaces any other scale set on the item, and release puts back 1, not
    // the earlier value.
    setScale(kSelectedScale);
}

void ScaleMenuItemSprite::unselected() {
    if (!isEnabled()) return;
    engine::MenuItemSprite::unselected();
    setScale(1.0f);
}
