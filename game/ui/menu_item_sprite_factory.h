#pragma once

#include "engine/scene/menu_item.h"

// Allocates a T (a MenuItemSprite), initialises it with the three images and the callback and
// autoreleases it; null when the normal image is missing.
template <class T>
T* createMenuItemSprite(engine::Node* normal, engine::Node* selected, engine::Node* disabled,
                        engine::Ref* target, engine::SEL_MenuHandler selector) {
    T* item = new T();
    if (!item->initWithNormalSprite(normal, selected, disabled, target, selector)) {
        delete item;
        return nullptr;
    }
    item->autorelease();
    return item;
}
