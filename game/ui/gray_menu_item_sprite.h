/*
 * Declares a menu item that marks a press by colour as well as by the base class's own handling,
 * so it needs no separate darker picture.
 */
#pragma once

#include "engine/scene/menu_item.h"

// A sprite menu item that darkens to (220, 220, 220) while pressed.
class GrayMenuItemSprite : public engine::MenuItemSprite {
  public:
    // 220 of 255 leaves about 86 percent of full brightness, equally in each channel, so the hue
    // is kept.
    static constexpr engine::Color3B kSelectedColor{220, 220, 220};

    // Returns null when the item cannot be initialised, so check the result before adding it to a
    // menu.
    static GrayMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                      engine::Node* disabled, engine::Ref* target,
                                      engine::SEL_MenuHandler selector);
    static GrayMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                      engine::Ref* target, engine::SEL_MenuHandler selector);
    static GrayMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                      engine::Node* disabled = nullptr);

    // Nothing happens while the item is disabled.
    void selected() override;
    void unselected() override;
};
