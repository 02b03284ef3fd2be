#include "game/stages/stage19/stage19.h"

#include <cmath>
#include <vector>

#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
// Counted from zero: stage 19 hands 18 to both Game and Hero.
constexpr int kStageIndex = 18;
constexpr const char* kSheet = "lv19_obj.png";

constexpr engine::Rect kExitRect{64, 0, 48, 48};
constexpr engine::Point kExitTopLeft{8, 288};
constexpr int kExitZ = 0;

constexpr engine::Point kHeroTopLeft{132, 224};
constexpr int kHeroZ = 0;

struct PadButton {
    int tag;
    engine::Rect rect;
    engine::Point topLeft;
};
// The confirm and window buttons share this cut of the sheet; only their tags and places differ.
constexpr engine::Rect kRoundButtonRect{120, 0, 64, 64};
constexpr PadButton kPadButtons[] = {
    {Stage19::kUpTag, {192, 0, 40, 56}, {236, 292}},
    {Stage19::kDownTag, {240, 0, 40, 56}, {236, 348}},
    {Stage19::kLeftTag, {288, 0, 56, 40}, {200, 328}},
    {Stage19::kRightTag, {352, 0, 56, 40}, {256, 328}},
    {Stage19::kConfirmTag, kRoundButtonRect, {16, 336}},
    {Stage19::kWindowTag, kRoundButtonRect, {88, 336}},
};
constexpr int kPadZ = 0;

constexpr engine::Rect kWindowRect{0, 72, 152, 104};
constexpr engine::Point kWindowTopLeft{152, 384};
constexpr int kWindowZ = 0;
constexpr engine::Rect kCursorRect{160, 72, 24, 24};
// The top-left corner of the cursor on each command line, in screen points.
constexpr engine::Point kCursorLines[Stage19::kLineCount] = {{276, 376}, {276, 346}, {276, 316}};

// The exit is where his picture's top-left corner would stand at (4, 160).
constexpr engine::Point kExitCornerForHero{4, 160};
constexpr float kStepsAcross = 3;
constexpr float kStepsUp = 2;
// Points per second of a horizontal step; a vertical step takes the same time, whatever its
// length.
constexpr float kStepSpeed = 900;
constexpr float kWalkDelay = 0.2f;
constexpr float kBetweenSteps = 0.1f;
constexpr float kBeforeLeaving = 0.25f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage19::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up2.png", "mainbg_low2.png");

    addByTopLeft(*this, engine::Sprite::create(kSheet, kExitRect), kExitTopLeft, kExitZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    addPad();
    addCommandWindow();
    // addCommandWindow returns early and leaves cursor_ null when a sprite cannot be created, and
    // that fails the set-up here. A pad button that was skipped does not.
    return pad_ && window_ && cursor_;
}

void Stage19::addPad() {
    pad_ = engine::Menu::create();
    // With the menu at the origin, the buttons are placed in the stage's own coordinates.
    pad_->setPosition(engine::PointZero);
    for (const PadButton& button : kPadButtons) {
        ScaleMenuItemSprite* item =
            ScaleMenuItemSprite::create(engine::Sprite::create(kSheet, button.rect), nullptr, this,
                                        menu_selector(Stage19::touchedButton));
        if (!item) continue;
        item->setTag(button.tag);
        item->setPosition(positionFromTopLeft(*item, button.topLeft.x, button.topLeft.y));
        pad_->addChild(item);
    }
    addChild(pad_, kPadZ);
}

void Stage19::addCommandWindow() {
    window_ = engine::Sprite::create(kSheet, kWindowRect);
    if (!window_) return;
    addByTopLeft(*this, window_, kWindowTopLeft, kWindowZ);
    window_->setVisible(false);

    cursor_ = engine::Sprite::create(kSheet, kCursorRect);
    if (!cursor_) return;
    cursor_->setAnchorPoint({0, 1});
    window_->addChild(cursor_);
    moveCursor(0);
}

// The points in kCursorLines are on the screen, but the cursor is a child of the window, hence the
// conversion; the window must already stand in its place. The line is also the index into that
// array, so callers keep it within 0 to 2.
void Stage19::moveCursor(int line) {
    cursorLine_ = line;
    if (cursor_)
        cursor_->setPosition(NodeHelper::convertPointParentToNode(window_, kCursorLines[line]));
}

// --- Input: the pad ---------------------------------------------------------------------------

void Stage19::touchedButton(engine::Ref* sender) {
    if (state != kStatePlaying || phase != kPhaseCommanding) return;
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int tag = button->getTag();
    if (!window_->isVisible()) {
        // While the window is closed, only the window button answers; the others are dropped
        // without a sound.
        if (tag != kWindowTag) return;
        playSound(se_button);
        window_->setVisible(true);
        cursor_->setVisible(true);
        return;
    }
    switch (tag) {
        case kUpTag:
            playSound(se_button);
            moveCursor((cursorLine_ + kLineCount - 1) % kLineCount);
            break;
        case kDownTag:
            playSound(se_button);
            moveCursor((cursorLine_ + 1) % kLineCount);
            break;
        case kWindowTag:
            playSound(se_button);
            closeWindow();
            break;
        case kConfirmTag:
            if (cursorLine_ == kLeaveLine) {
                playSound(se_button);
                nextPhase();
            } else {
                playSound(se_button_ng);
                closeWindow();
            }
            break;
        // Left and right end here: they click but move nothing.
        default:
            playSound(se_button);
            break;
    }
}

void Stage19::closeWindow() {
    window_->setVisible(false);
    moveCursor(0);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage19::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseLeaving:
            window_->setVisible(false);
            // Advancing the phase in the same frame keeps a second walk from being started.
            walkOff();
            nextPhase();
            break;
        case kPhaseWalking:
            // The Hide that ends the walk is the signal that he has gone.
            if (!hero_->isVisible()) nextPhase();
            break;
        case kPhaseGone:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

// --- The defeat: he walks away ----------------------------------------------------------------

void Stage19::walkOff() {
    // The path is a staircase: left, left, up, up, left. fabs drops the signs and the table of
    // steps puts them back, so the exit has to lie to his left and above him. From corner (132,
    // 224) to (4, 160), with size and anchor unchanged, dx is 128 / 3 = 42.7, dy is 64 / 2 = 32
    // and a step lasts 42.7 / 900 = 0.047 s.
    const engine::Point exit =
        positionFromTopLeft(*hero_, kExitCornerForHero.x, kExitCornerForHero.y);
    const engine::Point& from = hero_->getPosition();
    const float dx = std::fabs(exit.x - from.x) / kStepsAcross;
    const float dy = std::fabs(exit.y - from.y) / kStepsUp;
    const float stepSeconds = dx / kStepSpeed;
    const engine::Point steps[] = {{-dx, 0}, {-dx, 0}, {0, dy}, {0, dy}, {-dx, 0}};

    std::vector<engine::FiniteTimeAction*> walk{engine::DelayTime::create(kWalkDelay)};
    for (size_t i = 0; i < std::size(steps); ++i) {
        // The first step already follows kWalkDelay, so five steps get four pauses.
        if (i > 0) walk.push_back(engine::DelayTime::create(kBetweenSteps));
        walk.push_back(
            engine::Spawn::create(engine::MoveBy::create(stepSeconds, steps[i]),
                                  engine::CallBlock::create([] { playSound(se_move); })));
    }
    walk.push_back(engine::DelayTime::create(kBeforeLeaving));
    walk.push_back(engine::Hide::create());
    hero_->runAction(engine::Sequence::create(walk));
}
