/*
 * Declares a menu item that marks a press by its size, so one image can serve for both looks. The
 * menu's selected and unselected calls drive the scale, and the create overloads differ in which
 * images and callback the caller supplies.
 */
#pragma once

#include "engine/scene/menu_item.h"

// A sprite menu item that grows to 1.1 while pressed.
class ScaleMenuItemSprite : public engine::MenuItemSprite {
  public:
    static constexpr float kSelectedScale = 1.1f;

    static ScaleMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                       engine::Node* disabled, engine::Ref* target,
                                       engine::SEL_MenuHandler selector);
    // For items with no separate disabled image.
    static ScaleMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                       engine::Ref* target, engine::SEL_MenuHandler selector);
    static ScaleMenuItemSprite* create(engine::Node* normal, engine::Node* selected,
                                       engine::Node* disabled = nullptr);

    // Nothing happens while the item is disabled.
    void selected() override;
    // Sets the scale back to 1.
    void unselected() override;
};
