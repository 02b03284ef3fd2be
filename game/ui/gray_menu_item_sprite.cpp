/*
 * Builds menu items and tints them while pressed. The shorter create forms fill in nulls and end
 * in the full one, which leaves allocation and failure handling to the shared factory template.
 * The press handlers run the base class's handling first, then set the colour.
 */
#include "game/ui/gray_menu_item_sprite.h"

#include "game/ui/menu_item_sprite_factory.h"

GrayMenuItemSprite* GrayMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                               engine::Node* disabled, engine::Ref* target,
                                               engine::SEL_MenuHandler selector) {
    return createMenuItemSprite<GrayMenuItemSprite>(normal, selected, disabled, target, selector);
}

GrayMenuItemSprite* GrayMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                               engine::Ref* target,
                                               engine::SEL_MenuHandler selector) {
    return create(normal, selected, nullptr, target, selector);
}

GrayMenuItemSprite* GrayMenuItemSprite::create(engine::Node* normal, engine::Node* selected,
                                               engine::Node* disabled) {
    return create(normal, selected, disabled, nullptr, nullptr);
}

void GrayMenuItemSprite::selected() {
    // A disabled item keeps its present colour and picture.
    if (!isEnabled()) return;
    engine::MenuItemSprite::selected();
    setColor(kSelectedColor);
}

void GrayMenuItemSprite::unselected() {
    if (!isEnabled()) return;
    engine::MenuItemSprite::unselected();
    // White is the neutral tint, so the pictures show their own colours again.
    setColor(engine::ColorWhite);
}
