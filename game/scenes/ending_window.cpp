/*
 * Adds the closing picture to a modal layer; if the picture is missing, init still succeeds and
 * the window can still close.
 */
#include "game/scenes/ending_window.h"

#include "engine/scene/sprite.h"

EndingWindow* EndingWindow::create() {
    return engine::create<EndingWindow>();
}

bool EndingWindow::init() {
    if (!ModalLayer::init()) return false;
    if (engine::Sprite* window = engine::Sprite::create("ending.png", {296, 0, 176, 64})) {
        window->setAnchorPoint({0, 1});
        window->setPosition(72, 272);
        addChild(window);
    }
    return true;
}
