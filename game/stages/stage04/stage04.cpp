/*
 * Plays an item puzzle: pots and an exchange object are menu buttons, and the hero is touched
 * directly. Breaking one pot brings out the twinkle, item 0 traded at the exchange gives item 1,
 * and item 1 used on the hero sets him on fire. The phase leaves kPhasePlaying at that touch,
 * which shuts off both buttons and touches; it moves on again when the hero's fade ends, and
 * update then clears the stage.
 */
#include "game/stages/stage04/stage04.h"

#include "engine/actions/action_fade.h"
#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/base/ref.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/effects/fire_effect.h"
#include "game/effects/twinkle_object.h"
#include "game/persistence/inventory.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 3;
constexpr const char* kSheet = "lv04_obj.png";

constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 0;
constexpr int kObjectMenuZ = 0;

struct ObjectButton {
    int tag;
    engine::Rect normal;
    engine::Rect disabled;
    engine::Point centre;
};
constexpr engine::Rect kPotRect{216, 56, 40, 48};
constexpr engine::Rect kBrokenPotRect{160, 56, 48, 48};
// For pots the disabled picture is the broken one, so disabling a button both changes its look and
// stops further presses.
constexpr ObjectButton kObjectButtons[] = {
    {Stage4::kUpperPotTag, kPotRect, kBrokenPotRect, {36, 264}},
    {Stage4::kTwinklePotTag, kPotRect, kBrokenPotRect, {36, 112}},
    {Stage4::kRightPotTag, kPotRect, kBrokenPotRect, {284, 112}},
    {Stage4::kExchangeTag, {128, 0, 48, 40}, {184, 0, 48, 48}, {280, 268}},
};

// The twinkle lies just left of the middle of its pot.
constexpr engine::Point kTwinklePosition{28, 112};
constexpr int kTwinkleZ = 0;
constexpr float kPotFadeDelay = 0.25f;
constexpr float kPotFadeSeconds = 0.25f;
constexpr uint8_t kPotFadedOpacity = 128;

// Four points around the hero's picture still count as touching him.
constexpr engine::Size kHeroTouchMargin{8, 8};
constexpr int kFireZ = 0;
constexpr float kHeroFadeSeconds = 1;
constexpr uint8_t kHeroFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage4::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    addBackgrounds(this, "mainbg_up1.png", "mainbg_low1.png");

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    initObjectButton();
    // Without the menu init fails, since getObjectButton relies on it.
    return objectMenu_ != nullptr;
}

void Stage4::initObjectButton() {
    objectMenu_ = engine::Menu::create();
    if (!objectMenu_) return;
    objectMenu_->setPosition(engine::PointZero);
    for (const ObjectButton& b : kObjectButtons) {
        engine::MenuItemSprite* item =
            engine::MenuItemSprite::create(engine::Sprite::create(kSheet, b.normal), nullptr,
                                           engine::Sprite::create(kSheet, b.disabled), this,
                                           menu_selector(Stage4::objectButtonDown));
        // A button that could not be made is left out; getObjectButton then returns null for its
        // tag.
        if (!item) continue;
        item->setTag(b.tag);
        item->setPosition(b.centre);
        objectMenu_->addChild(item);
    }
    addChild(objectMenu_, kObjectMenuZ);
}

engine::MenuItemSprite* Stage4::getObjectButton(int tag) const {
    return dynamic_cast<engine::MenuItemSprite*>(objectMenu_->getChildByTag(tag));
}

// --- Input ------------------------------------------------------------------------------------

void Stage4::objectButtonDown(engine::Ref* sender) {
    if (state != kStatePlaying || phase != kPhasePlaying) return;
    // The callback is given only to the items made in initObjectButton, so the cast holds.
    auto* button = static_cast<engine::MenuItemSprite*>(sender);
    if (button->getTag() == kExchangeTag)
        tradeAtExchange(button);
    else
        breakPot(button);
}

// Anything but item 0 leaves the exchange object as it is, without a sound.
void Stage4::tradeAtExchange(engine::MenuItemSprite* exchange) {
    if (getSelectedItem() != kTwinkleItem) return;
    playSound(se_get_item);
    // Nothing in the trade enables it again, so item 1 is handed out once.
    exchange->setEnabled(false);
    removeSelectedItem();
    Inventory::sharedInstance()->addItem(kFireItem);
}

void Stage4::breakPot(engine::MenuItemSprite* pot) {
    playSound(se_pot);
    if (pot->getTag() == kTwinklePotTag) {
        if (TwinkleObject* twinkle = TwinkleObject::create()) {
            twinkle->setPosition(kTwinklePosition);
            addChild(twinkle, kTwinkleZ);
        }
    }
    pot->setEnabled(false);
    // The broken pot stays in full for 0.25 seconds, fades to about half over another 0.25 and is
    // then hidden, 0.5 seconds after the press.
    pot->runAction(engine::Sequence::create(
        engine::DelayTime::create(kPotFadeDelay),
        engine::FadeTo::create(kPotFadeSeconds, kPotFadedOpacity), engine::Hide::create()));
}

bool Stage4::onTouchBegan(engine::Touch* touch) {
    // Returning false leaves the touch unclaimed once the hero burns or while the stage is not
    // being played.
    if (state != kStatePlaying || phase != kPhasePlaying) return false;
    if (touchUsesItem(touch, kFireItem, hero_, kHeroTouchMargin)) {
        // The point is in the stage's own space because the effect becomes the stage's child.
        setHeroOnFire(convertTouchToNodeSpace(touch));
        // Also reached when the effect could not be made and burnHero has already run: the fade's
        // own phase step comes later, when its action ends, so the phases keep the same order.
        nextPhase();
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage4::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    if (phase == kPhaseBurnt) setState(kStateCleared);
}

// --- The defeat -------------------------------------------------------------------------------

// Item 1 is not used up: the clear commits it, so the player carries it on.
void Stage4::setHeroOnFire(const engine::Point& at) {
    playSound(se_fire);
    FireEffect* fire = engine::create<FireEffect>(FireEffect::kFireStage4);
    if (!fire) {
        // Without the effect the hero falls at once, so the stage can still be solved.
        burnHero();
        return;
    }
    // The effect asks for its end callback as soon as it enters the stage.
    fire->setEndCallback([this] { burnHero(); });
    addChild(fire, kFireZ);
    fire->startCrossFire(at);
}

// The second phase step comes from the action, after the hero has faded for a second and been
// hidden, so the clear waits for the whole animation.
void Stage4::burnHero() {
    hero_->die();
    hero_->runAction(
        createFadeAwayAction(kHeroFadeSeconds, kHeroFadedOpacity, createNextPhaseAction()));
}
