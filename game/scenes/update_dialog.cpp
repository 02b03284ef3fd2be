/*
 * Builds a framed announcement with a picture, a blinking heading and a text, and opens it as the
 * last step of init. Children are placed in the frame's own points, so x = 136 is the middle of
 * its 272-point width. The key dispatcher is stored in init, but the dialog is attached to it only
 * between onEnter and onExit.
 */
#include "game/scenes/update_dialog.h"

#include "engine/actions/blink.h"
#include "engine/data/string_table.h"
#include "engine/scene/label_ttf.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"

namespace {
constexpr const char* kFont = "Arial-BoldMT";
// 200 blinks in 100 seconds is one every half second; the action ends after that.
constexpr float kHeadingBlinkSeconds = 100;
constexpr int kHeadingBlinks = 200;
constexpr const char* kFrameSheet = "main_obj.png";
constexpr const char* kPictureSheet = "lv40_obj.png";
}  // namespace

bool UpdateDialog::init(LocalKeyDispatcher* dispatcher) {
    if (!FrameLayer::init()) return false;
    setLocalKeyDispatcher(dispatcher);
    engine::Scale9Sprite* frame =
        engine::Scale9Sprite::create(kFrameSheet, {416, 0, 48, 48}, {16, 16, 16, 16});
    // The frame carries the picture and both texts, so init fails without it, while a missing
    // picture is merely left out.
    if (!frame) return false;
    frame->setContentSize({272, 312});
    frame->setPosition(160, 260);
    setFrameNode(frame);
    addChild(frame);
    if (engine::Sprite* picture = engine::Sprite::create(kPictureSheet, {0, 64, 256, 128})) {
        picture->setAnchorPoint({0.5f, 0});
        picture->setPosition(136, 124);
        frame->addChild(picture);
    }
    addTexts(frame);
    openFrame({});
    return true;
}

void UpdateDialog::addTexts(engine::Node* frame) {
    const engine::StringTable& texts = engine::StringTable::shared();
    engine::LabelTTF* heading =
        engine::LabelTTF::create(texts.get("update_dialog.heading"), kFont, 20);
    heading->setColor(engine::ColorWhite);
    // The picture's bottom is at 124 and it is 128 high, so the heading sits 20 points above its
    // top edge, at 272.
    heading->setPosition(136, 124 + 128 + 20);
    frame->addChild(heading);
    heading->runAction(engine::Blink::create(kHeadingBlinkSeconds, kHeadingBlinks));

    engine::LabelTTF* text = engine::LabelTTF::create(texts.get("update_dialog.text"), kFont, 16);
    text->setColor(engine::ColorWhite);
    text->setAnchorPoint({0.5f, 1});
    text->setPosition(136, 92);
    frame->addChild(text);
}

void UpdateDialog::onEnter() {
    FrameLayer::onEnter();
    attachToLocalKeyDispatcher();
}

void UpdateDialog::onExit() {
    detachToLocalKeyDispatcher();
    FrameLayer::onExit();
}

bool UpdateDialog::onBackKeyClicked() {
    closeFrame({});
    return true;
}
