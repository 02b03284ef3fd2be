/*
 * Runs a two-finger puzzle: one finger keeps the box up while another presses the button beneath
 * it. Touch handlers store the holding touch in holdingTouch_; update then moves the box to that
 * touch and afterwards sets the button by the box's height above boxHome_. Letting go runs a
 * tagged return action, and while it lasts the box cannot be caught and a disabled button stays
 * disabled. After the press, update waits, lights the fire and waits again: the fire's end
 * callback fades the hero, and the callback handed to that fade starts the last wait before the
 * stage is cleared.
 */
#include "game/stages/stage32/stage32.h"

#include <algorithm>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/sequence.h"
#include "engine/input/touch.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/effects/fire_effect.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 31;
constexpr const char* kSheet = "lv32_obj.png";

constexpr engine::Rect kBoxRect{128, 0, 48, 40};
constexpr engine::Point kFixedBoxCorners[] = {{256, 264}, {56, 144}, {16, 264}};
// The box stands on a point 15 points above its bottom edge.
constexpr float kBoxFootHeight = 15;
constexpr engine::Point kBoxTopLeft{216, 336};
constexpr int kBoxZ = 2;
constexpr engine::Size kBoxMargin{16, 16};

constexpr engine::Rect kButtonOffRect{184, 0, 32, 32};
constexpr engine::Rect kButtonOnRect{224, 0, 32, 32};
constexpr engine::Point kButtonCorner{224, 131};
constexpr int kButtonMenuZ = 0;

constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 2;
constexpr int kFireZ = 3;

constexpr float kReturnEaseRate = 2;
constexpr engine::Point kShakeUp{0, 10};
constexpr engine::Point kShakeSettle{0, 2};
constexpr float kShakeStepSeconds = 0.05f;
constexpr float kShakeSettleSeconds = 0.02f;

constexpr float kIgnitionDelay = 0.25f;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
constexpr float kAfterBurntSeconds = 0.5f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage32::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");

    addFixedBoxes();
    box_ = engine::Sprite::create(kSheet, kBoxRect);
    if (!box_) return false;
    // The anchor is set before the position is worked out, because positionFromTopLeft is given
    // the node itself. 15 of the 40 points of height put it at 0.375 from the bottom.
    box_->setAnchorPoint({0.5f, kBoxFootHeight / box_->getContentSize().height});
    boxHome_ = positionFromTopLeft(*box_, kBoxTopLeft.x, kBoxTopLeft.y);
    box_->setPosition(boxHome_);
    addChild(box_, kBoxZ);

    addButton();
    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    // addButton returns nothing, so a toggle that could not be made fails the set-up here.
    return button_ != nullptr;
}

void Stage32::addFixedBoxes() {
    for (const engine::Point& corner : kFixedBoxCorners) {
        engine::Sprite* box = engine::Sprite::create(kSheet, kBoxRect);
        if (!box) continue;
        addByTopLeft(*this, box, corner, 0);
    }
}

// Drawn under the box, which hides it until lifted; dead until then.
void Stage32::addButton() {
    // Normal and selected picture come from the same rect, so a resting finger changes nothing;
    // the look changes when the toggle moves on to its other item.
    auto look = [](const engine::Rect& rect) {
        return engine::MenuItemSprite::create(engine::Sprite::create(kSheet, rect),
                                              engine::Sprite::create(kSheet, rect));
    };
    button_ = engine::MenuItemToggle::create(this, menu_selector(Stage32::switchDown),
                                             {look(kButtonOffRect), look(kButtonOnRect)});
    if (!button_) return;
    placeByTopLeft(*button_, kButtonCorner);
    button_->setEnabled(false);
    engine::Menu* menu = engine::Menu::createWithItem(button_);
    menu->setPosition(engine::PointZero);
    addChild(menu, kButtonMenuZ);
}

// --- Input ------------------------------------------------------------------------------------

bool Stage32::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying || !NodeHelper::touchInNode(box_, touch, kBoxMargin)) return false;
    // A touch during the return is claimed but not stored, so lifting that finger does nothing.
    // Otherwise the newest touch becomes the holder.
    if (!isBoxReturning()) holdingTouch_ = touch;
    return true;
}

// The box follows the holding finger in updateBox.
void Stage32::onTouchMoved(engine::Touch*) {}

// Another finger may have taken the box over since this one touched it; only the one holding it
// lets it go, whatever the state, so a box held up always comes home.
void Stage32::onTouchEnded(engine::Touch* touch) {
    if (!holdingTouch_ || touch != holdingTouch_) return;
    if (!isBoxReturning()) {
        // A box let go at home gets a move of zero seconds, and the shake is added only from more
        // than 40 points up.
        box_->runAction(
            createReturnAndShakeAction(box_->getPositionY() - boxHome_.y > kLiftThreshold));
    }
    // With the holder cleared, updateBox leaves the box alone; otherwise it would overwrite the
    // return action's positions.
    holdingTouch_ = nullptr;
}

void Stage32::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

void Stage32::switchDown(engine::Ref*) {
    if (state != kStatePlaying) return;
    playSound(se_button);
    // updateButton does not run once the state has changed, so the button is disabled here.
    button_->setEnabled(false);
    setState(kStateBurning);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage32::update(float dt) {
    switch (state) {
        case kStatePlaying:
            updateBox(dt);
            updateButton(dt);
            break;
        case kStateBurning:
            // After lightFire the phase moves on to one without a branch here, so the fire is lit
            // once and its end callback carries the stage on.
            if (phase == kPhaseIgniting) {
                time += dt;
                if (time >= kIgnitionDelay) nextPhase();
            } else if (phase == kPhaseLighting) {
                lightFire();
                nextPhase();
            }
            break;
        case kStateBurnt:
            time += dt;
            if (time > kAfterBurntSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// The box moves only up and down, and jumps to the finger once the finger is high enough.
void Stage32::updateBox(float) {
    if (!holdingTouch_) return;
    const float y = holdingTouch_->getLocation().y;
    // Less than 40 points over home the box stays put, so its smallest lift is 40 points; at y 256
    // it stops and the finger goes on alone.
    box_->setPositionY(y < boxHome_.y + kLiftThreshold ? boxHome_.y : std::min(y, kHighestBoxY));
}

// A box falling back keeps an enabled button enabled until it is nearly home, so a quick second
// finger can still press it; it never enables it.
void Stage32::updateButton(float) {
    // The button's pictures are 32 points high and the smallest lift is 40, so a box that has left
    // home under a finger is high enough to enable it.
    if (box_->getPositionY() > boxHome_.y + button_->getContentSize().height) {
        if (!button_->isEnabled() && !isBoxReturning()) button_->setEnabled(true);
    } else {
        button_->setEnabled(false);
    }
}

bool Stage32::isBoxReturning() const {
    return box_->getActionByTag(kReturnTag) != nullptr;
}

// Bounces 10 points up and down, then 2 up. The last step is a MoveTo rather than another relative
// move, so the box ends exactly on boxHome_ and errors cannot add up over many drops.
engine::FiniteTimeAction* Stage32::createShakeAction() {
    engine::FiniteTimeAction* shake =
        engine::Sequence::create(engine::MoveBy::create(kShakeStepSeconds, kShakeUp),
                                 engine::MoveBy::create(kShakeStepSeconds, -kShakeUp),
                                 engine::MoveBy::create(kShakeSettleSeconds, kShakeSettle),
                                 engine::MoveTo::create(kShakeSettleSeconds, boxHome_));
    shake->setTag(kShakeTag);
    return shake;
}

engine::FiniteTimeAction* Stage32::createReturnAndShakeAction(bool shake) {
    // From 100 points up the fall takes 100 / 400 = 0.25 s. Ease rate 2 squares the progress, so
    // at half the time the box has covered a quarter of the way.
    const float seconds = (box_->getPositionY() - boxHome_.y) / kReturnSpeed;
    engine::FiniteTimeAction* fall =
        engine::EaseIn::create(engine::MoveTo::create(seconds, boxHome_), kReturnEaseRate);
    engine::FiniteTimeAction* action =
        shake ? engine::Sequence::create(fall, createShakeAction()) : fall;
    // Tagging the outer action keeps isBoxReturning true through the shake too, 0.05 + 0.05 + 0.02
    // + 0.02 = 0.14 s beyond the fall.
    action->setTag(kReturnTag);
    return action;
}

// --- The defeat -------------------------------------------------------------------------------

void Stage32::lightFire() {
    playSound(se_fire);
    FireEffect* fire = engine::create<FireEffect>(FireEffect::kFireStage32);
    if (!fire) return;
    fire->setEndCallback([this] { burnHero(); });
    fire->startCrossFire(hero_->getPosition());
    addChild(fire, kFireZ);
}

void Stage32::burnHero() {
    hero_->die();
    hero_->runAction(createFadeAwayAction(
        kFadeSeconds, kFadedOpacity, engine::CallBlock::create([this] { setState(kStateBurnt); })));
}
