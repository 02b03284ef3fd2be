/*
 * Turns button presses into a small command-menu game. touchedButton sends each press to one of
 * two handlers by the current state: one opens the window, moves the cursor and can switch to item
 * choice, the other steps through the item bar and can set off the strike. The strike sets
 * struck_, which shuts off the buttons, and starts three bolts whose callbacks lay down and fade
 * the heroes. The first fade to end sets kStateVanished, and from then on update counts towards
 * the clear.
 */
#include "game/stages/stage39/stage39.h"

#include "engine/actions/action_fade.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/effects/lightning_bolt.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/top_left_corner.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 38;
constexpr const char* kSheet = "lv39_obj.png";

// Two rects on kSheet and a top-left corner on the screen. Both rects have the same size, so
// changing the picture leaves the hero in place.
struct HeroPictures {
    engine::Rect standing;
    engine::Rect fallen;
    engine::Point corner;
};
constexpr HeroPictures kHeroes[Stage39::kHeroCount] = {
    {{0, 0, 56, 64}, {64, 0, 56, 64}, {64, 272}},
    {{0, 72, 56, 64}, {64, 72, 56, 64}, {136, 272}},
    {{0, 144, 56, 64}, {64, 144, 56, 64}, {208, 272}},
};

struct Button {
    int tag;
    engine::Rect rect;
    engine::Point centre;
};
constexpr Button kButtons[] = {
    {Stage39::kPadUpTag, {72, 216, 40, 56}, {72, 158}},
    {Stage39::kPadDownTag, {0, 288, 40, 56}, {72, 98}},
    {Stage39::kPadLeftTag, {48, 336, 56, 40}, {42, 128}},
    {Stage39::kPadRightTag, {48, 288, 56, 40}, {102, 128}},
    {Stage39::kWindowButtonTag, {0, 216, 64, 64}, {200, 112}},
    {Stage39::kConfirmButtonTag, {0, 216, 64, 64}, {272, 112}},
};

constexpr engine::Rect kWindowRect{112, 296, 144, 104};
constexpr engine::Point kWindowCorner{88, 392};
constexpr engine::Rect kCursorRect{0, 352, 24, 24};
// The cursor's top-left corner on the screen for each command.
constexpr engine::Point kCursorCorners[Stage39::kCommandCount] = {{93, 384}, {93, 352}, {93, 320}};

// Over the fifth slot of the item bar.
constexpr engine::Rect kSlotPictureRect{0, 384, 48, 48};
constexpr engine::Point kSlotPictureCorner{260, 60};
constexpr int kSlotPictureZ = 103;

// Each bolt stands on a hero's feet, below its strike point high over the screen.
constexpr engine::Point kStrikePoints[Stage39::kHeroCount] = {{48, 496}, {120, 496}, {192, 496}};
constexpr int kBoltZ = 1;
constexpr float kStruckDelay = 0.1f;
constexpr float kFallenDelay = 0.4f;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage39::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");
    addHeroes();
    if (!addButtons()) return false;
    addCommandWindow();
    // Heroes may be missing, but the button handlers use commandWindow_ without a check, so init
    // fails without it.
    return commandWindow_ && cursor_;
}

void Stage39::addHeroes() {
    for (int i = 0; i < kHeroCount; ++i) {
        heroes_[i] = engine::Sprite::create(kSheet, kHeroes[i].standing);
        // A picture that cannot be loaded leaves null at its index, so the other heroes keep their
        // own corner and strike point.
        if (!heroes_[i]) continue;
        addByTopLeft(*this, heroes_[i], kHeroes[i].corner);
    }
}

bool Stage39::addButtons() {
    engine::Menu* menu = engine::Menu::create();
    menu->setPosition(engine::PointZero);
    for (const Button& button : kButtons) {
        ScaleMenuItemSprite* item =
            ScaleMenuItemSprite::create(engine::Sprite::create(kSheet, button.rect), nullptr, this,
                                        menu_selector(Stage39::touchedButton));
        if (!item) return false;
        item->setTag(button.tag);
        item->setPosition(button.centre);
        menu->addChild(item);
    }
    addChild(menu);
    return true;
}

void Stage39::addCommandWindow() {
    commandWindow_ = engine::Sprite::create(kSheet, kWindowRect);
    if (!commandWindow_) return;
    addByTopLeft(*this, commandWindow_, kWindowCorner);
    commandWindow_->setVisible(false);
    cursor_ = engine::Sprite::create(kSheet, kCursorRect);
    if (!cursor_) return;
    // Anchored at its top left to match kCursorCorners; as a child of the window it shows and
    // hides with it.
    cursor_->setAnchorPoint({0, 1});
    commandWindow_->addChild(cursor_);
    moveCursor(0);
}

// Expects 0 to kCommandCount - 1, since kCursorCorners is read unchecked; the callers do the
// wrapping. The corners are screen positions and are converted to the window's own space: with the
// window's bottom left at (88, 288), (93, 384) becomes (5, 96).
void Stage39::moveCursor(int index) {
    cursorIndex_ = index;
    if (cursor_) cursor_->setPosition(commandWindow_->convertToNodeSpace(kCursorCorners[index]));
}

// Opens the item bar to taps again and puts the cursor back on the first command, where the next
// opening starts.
void Stage39::closeWindow() {
    getItemMenu()->setEnabled(true);
    commandWindow_->setVisible(false);
    cursorIndex_ = 0;
    moveCursor(0);
}

// --- Input ------------------------------------------------------------------------------------

// Once the bolts are called down the buttons are dead: a second confirm would start three more
// bolts and pull the stage back out of its clear, and the cancel button would take it back to the
// command window while the heroes fall.
void Stage39::touchedButton(engine::Ref* sender) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || struck_) return;
    if (state == kStatePlaying) {
        touchedButton_stateWindow(button->getTag());
    } else if (state == kStateChoosingItem) {
        touchedButton_stateInventory(button->getTag());
    }
}

void Stage39::touchedButton_stateWindow(int tag) {
    // A closed window answers only to the button that opens it; the pad and the confirm button
    // stay silent.
    if (!commandWindow_->isVisible()) {
        if (tag == kWindowButtonTag) openWindow();
        return;
    }
    switch (tag) {
        case kPadUpTag:
            playSound(se_button);
            // The cursor goes round: up from 0 gives 2, and down from 2 gives 0.
            moveCursor(cursorIndex_ == 0 ? kCommandCount - 1 : cursorIndex_ - 1);
            break;
        case kPadDownTag:
            playSound(se_button);
            moveCursor(cursorIndex_ == kCommandCount - 1 ? 0 : cursorIndex_ + 1);
            break;
        case kPadLeftTag:
        case kPadRightTag:
            playSound(se_button);
            break;
        case kWindowButtonTag:
            playSound(se_button);
            closeWindow();
            break;
        case kConfirmButtonTag:
            if (cursorIndex_ == kItemCommand) {
                playSound(se_button);
                // The window stays up and the item bar stays closed to taps while an item is
                // chosen, so the pad moves the selection.
                setState(kStateChoosingItem);
                selectNextItem();
            } else {
                playSound(se_button_ng);
                closeWindow();
            }
            break;
        default:
            break;
    }
}

// While the window is open the slots of the item bar cannot be tapped.
void Stage39::openWindow() {
    playSound(se_button);
    getItemMenu()->setEnabled(false);
    commandWindow_->setVisible(true);
    dehilightItem();
}

void Stage39::touchedButton_stateInventory(int tag) {
    switch (tag) {
        case kPadUpTag:
        case kPadDownTag:
            playSound(se_button);
            break;
        case kPadLeftTag:
            playSound(se_button);
            selectPrevItem();
            break;
        case kPadRightTag:
            playSound(se_button);
            selectNextItem();
            break;
        case kWindowButtonTag:
            // Cancelling goes all the way out, not back to the commands: the window closes and
            // kStatePlaying returns.
            playSound(se_button);
            dehilightItem();
            closeWindow();
            setState(kStatePlaying);
            break;
        case kConfirmButtonTag:
            // Slots count from 0, so 4 is the fifth. Confirming another slot sounds a refusal and
            // leaves the choice open.
            if (getSelectedItemIndex() == kStrikeSlot) {
                strike();
            } else {
                playSound(se_button_ng);
            }
            break;
        default:
            break;
    }
}

// The state stays kStateChoosingItem until a hero has faded, so struck_ is what keeps the buttons
// dead meanwhile. The window is hidden directly, as closeWindow would also open the item slots to
// taps.
void Stage39::strike() {
    struck_ = true;
    playSound(se_button);
    commandWindow_->setVisible(false);
    addByTopLeft(*this, engine::Sprite::create(kSheet, kSlotPictureRect), kSlotPictureCorner,
                 kSlotPictureZ);
    thunder();
}

// --- Per frame --------------------------------------------------------------------------------

void Stage39::update(float dt) {
    // Button callbacks and actions carry these two states, so they need nothing per frame; states
    // not listed go to the base class.
    switch (state) {
        case kStatePlaying:
        case kStateChoosingItem:
            break;
        case kStateVanished:
            time += dt;
            if (time > kVanishedSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage39::thunder() {
    playSound(se_thunder);
    for (int i = 0; i < kHeroCount; ++i) {
        engine::Sprite* hero = heroes_[i];
        // Copied, because the callbacks below may run after this loop has ended and its locals are
        // gone.
        const engine::Rect fallen = kHeroes[i].fallen;
        addLightningBolt(this, kStrikePoints[i], kBoltZ, [this, hero, fallen] {
            // He takes the fallen picture 0.1 seconds after the bolt's callback, and 0.4 seconds
            // later, at 0.5, the fade to opacity 128 begins. A hero without a sprite is skipped;
            // one that fades is enough to end the strike.
            if (!hero) return;
            hero->runAction(engine::Sequence::create(
                engine::DelayTime::create(kStruckDelay), engine::CallBlock::create([hero, fallen] {
                    playSound(se_hero_down);
                    hero->setTextureRect(fallen);
                }),
                engine::DelayTime::create(kFallenDelay),
                createFadeAwayAction(kFadeSeconds, kFadedOpacity,
                                     engine::CallBlock::create([this] { heroVanished(); }))));
        });
    }
}

// The three heroes vanish in the same frame; the first of them ends the strike.
void Stage39::heroVanished() {
    // kStateChoosingItem is 2 and kStateVanished 4, so the first call passes; a later call that
    // finds 4 changes nothing.
    if (state < kStateVanished) setState(kStateVanished);
}
