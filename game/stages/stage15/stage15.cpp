/*
 * Lets the player lift a pot and slam it down, then use an item on a box to gas the hero. Touch
 * handlers only note the finger and feed the velocity tracker; the per-frame update moves the pot
 * and judges the slam. Breaking the pot leaves the playing state and brings out a twinkle. From
 * then on the phase counter leads: the box button moves it on, the update waits for the gas, and
 * the end of the hero's fade lets the stage be cleared.
 */
#include "game/stages/stage15/stage15.h"

#include <algorithm>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_fade.h"
#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_rotate.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/base/clock.h"
#include "engine/input/touch.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/effects/gas_effect.h"
#include "game/effects/twinkle_object.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"
#include "game/util/velocity_tracker.h"

namespace {
constexpr int kStageIndex = 14;
constexpr const char* kSheet = "lv15_obj.png";

// The hero hangs from his top-left corner, half his width below this line.
constexpr float kHeroLeft = 132;
constexpr float kHeroTop = 240;
constexpr int kHeroZ = 0;

constexpr engine::Rect kBoxRect{128, 0, 48, 40};
constexpr engine::Rect kBoxUsedRect{184, 0, 48, 48};
constexpr engine::Point kBoxTopLeft{136, 344};
constexpr int kBoxMenuZ = 0;
// Measured from the box, as the gas becomes its child.
constexpr engine::Point kGasInBox{0, 40};

constexpr engine::Rect kPotRect{352, 0, 40, 48};
constexpr engine::Rect kPotBrokenRect{296, 0, 48, 48};
// The pot turns and stands on a point 10 points above its picture's bottom.
constexpr engine::Point kPotAnchor{0.5f, 10.0f / 48.0f};
constexpr float kPotFootHeight = 10;
constexpr engine::Point kPotTopLeft{272, 344};
constexpr int kPotZ = 0;
constexpr engine::Point kDecorationPotTopLeft{8, 136};
constexpr int kDecorationPotZ = 0;
constexpr engine::Size kPotTouchMargin{16, 16};

constexpr float kReturnEaseRate = 2;
struct ShakeStep {
    float seconds;
    float degrees;
};
// RotateTo takes absolute angles, so each step starts from the angle before it. The last is 0,
// which leaves the pot upright after 0.35 seconds in all.
constexpr ShakeStep kShakeSteps[] = {
    {0.05f, 20}, {0.1f, -20}, {0.05f, 10}, {0.1f, -10}, {0.05f, 0}};

constexpr float kBrokenPotDelay = 0.5f;
constexpr float kBrokenPotFadeSeconds = 1.0f / 3.0f;
constexpr uint8_t kBrokenPotOpacity = 128;
constexpr engine::Point kTwinkleTopLeft{284, 368};
constexpr int kTwinkleZ = 1;

constexpr float kHeroFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;

// The engine clock's game time: the slam is judged the same whatever the host's frame rate.
double gameTime() {
    return engine::Clock::gameTime();
}
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

Stage15::Stage15() = default;
// Defined here, where VelocityTracker is a complete type, as the unique_ptr that owns the tracker
// needs it to delete the object.
Stage15::~Stage15() = default;

bool Stage15::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up2.png", "mainbg_low2.png");

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    addByTopLeft(*this, hero_, {kHeroLeft, 480 - (hero_->getContentSize().width / 2 + kHeroTop)},
                 kHeroZ);

    addBox();
    addPots();
    // Tested after both helpers, which return nothing and leave the pointer null when their node
    // can't be made.
    if (!box_ || !pot_) return false;

    tracker_ = std::make_unique<VelocityTracker>();
    tracker_->init(kTrackerWindow);
    return true;
}

void Stage15::addBox() {
    // The pictures are for the normal, selected and disabled item: the used box appears when
    // boxButtonDown disables the item.
    box_ = engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kBoxRect), nullptr,
                                          engine::Sprite::create(kSheet, kBoxUsedRect), this,
                                          menu_selector(Stage15::boxButtonDown));
    if (!box_) return;
    box_->setPosition(positionFromTopLeft(*box_, kBoxTopLeft.x, kBoxTopLeft.y));
    box_->setTag(kBoxTag);
    engine::Menu* menu = engine::Menu::createWithItem(box_);
    // With the menu at the origin, the position of the box counts in stage coordinates.
    menu->setPosition(engine::PointZero);
    addChild(menu, kBoxMenuZ);
}

void Stage15::addPots() {
    // Scenery only: no pointer to it is kept, and touches are tested against pot_ alone.
    addByTopLeft(*this, engine::Sprite::create(kSheet, kPotRect), kDecorationPotTopLeft,
                 kDecorationPotZ);
    pot_ = engine::Sprite::create(kSheet, kPotRect);
    if (!pot_) return;
    pot_->setAnchorPoint(kPotAnchor);
    const engine::Size& size = pot_->getContentSize();
    // Where the anchor lies when the pot stands. x is 40 / 2 + 272 = 292; the picture's bottom is
    // 48 + 344 = 392 below the top edge and the foot 10 higher, so y is 480 - 382 = 98.
    potRest_ = {size.width / 2 + kPotTopLeft.x,
                480 - (size.height + kPotTopLeft.y - kPotFootHeight)};
    pot_->setPosition(potRest_);
    addChild(pot_, kPotZ);
}

// --- Input ------------------------------------------------------------------------------------

bool Stage15::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying || isPotReturning()) return false;
    if (!NodeHelper::touchInNode(pot_, touch, kPotTouchMargin)) return false;
    trackedTouch_ = touch;
    // Both flags belong to one drag. Left set from the last one, they would let the pot break
    // without being lifted high again.
    liftedHigh_ = false;
    dragStarted_ = false;
    tracker_->startTracking(touch->getLocation());
    return true;
}

void Stage15::onTouchMoved(engine::Touch* touch) {
    // Only feeds the tracker; updateSwip moves the pot. The time must come from the same clock as
    // the one update passes to the tracker.
    if (touch == trackedTouch_) tracker_->addMovement(touch->getLocation(), gameTime());
}

void Stage15::onTouchEnded(engine::Touch* touch) {
    if (touch != trackedTouch_) return;
    // After a slam the state has already changed, so letting go of a broken pot starts no return.
    if (state == kStatePlaying && !isPotReturning()) {
        pot_->runAction(
            createPotReturnAndShakeAction(pot_->getPositionY() - potRest_.y > kWobbleHeight));
    }
    trackedTouch_ = nullptr;
}

void Stage15::onTouchCancelled(engine::Touch* touch) {
    // A cancelled touch counts as letting go; otherwise the pot would hang in the air.
    onTouchEnded(touch);
}

void Stage15::boxButtonDown(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::Node*>(sender);
    if (!item || item->getTag() != kBoxTag || getSelectedItem() != kItemId) return;
    removeSelectedItem();
    // A disabled box can't be pressed again, so the gas starts once and the phase moves on once.
    box_->setEnabled(false);
    playSound(se_gass);
    if (GasEffect* gas = GasEffect::create()) {
        gas->setPosition(kGasInBox);
        box_->addChild(gas);
    }
    nextPhase();
}

// --- Per frame --------------------------------------------------------------------------------

void Stage15::update(float dt) {
    // Done before updateSwip, so that the slam is judged by this frame's averages.
    if (tracker_) tracker_->updateResult(gameTime());
    if (state == kStatePlaying) {
        updateSwip(dt);
        return;
    }
    if (state != kStatePotBroken) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseGassing:
            time += dt;
            if (time > kGasSeconds) {
                gasTheHero();
                nextPhase();
            }
            break;
        case kPhaseFaded:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

void Stage15::updateSwip(float) {
    if (!trackedTouch_) return;
    const float y = trackedTouch_->getLocation().y;
    // Keeps the pot between its rest height and kLiftLimit above it: with the rest at 98, a finger
    // at 60 gives 98.
    const float target = y < potRest_.y ? potRest_.y : std::min(y, potRest_.y + kLiftLimit);
    if (target > potRest_.y + kLiftedHigh) liftedHigh_ = true;
    // Small movements leave the pot standing. Once set, the flag stays for the whole drag, so the
    // pot also follows the finger back down.
    if (y - trackedTouch_->getStartLocation().y > kDragStart) dragStarted_ = true;
    if (dragStarted_) pot_->setPositionY(target);
    if (!liftedHigh_) return;
    const engine::Point& velocity = tracker_->getAverageVelocity();
    // A slam needs a pot lifted high in this drag, a finger moving down fast enough, and the pot
    // back near its rest height.
    if (velocity.y < 0 && tracker_->getAverageSpeed().y > kSlamSpeed &&
        pot_->getPositionY() < potRest_.y + kSlamBottom) {
        breakPot();
    }
}

engine::FiniteTimeAction* Stage15::createPotShakeAction() {
    std::vector<engine::FiniteTimeAction*> steps;
    for (const ShakeStep& step : kShakeSteps) {
        steps.push_back(engine::RotateTo::create(step.seconds, step.degrees));
    }
    engine::FiniteTimeAction* shake = engine::Sequence::create(steps);
    shake->setTag(kPotShakeActionTag);
    return shake;
}

engine::FiniteTimeAction* Stage15::createPotReturnAndShakeAction(bool shake) {
    // The time grows with the height, so the average speed is the same from anywhere; a pot still
    // at rest gives 0.
    const float seconds = (pot_->getPositionY() - potRest_.y) / kReturnSpeed;
    engine::FiniteTimeAction* back =
        engine::EaseIn::create(engine::MoveTo::create(seconds, potRest_), kReturnEaseRate);
    engine::FiniteTimeAction* action =
        shake ? engine::Sequence::create(back, createPotShakeAction()) : back;
    // The tag sits on the outer action, so isPotReturning stays true through the wobble as well,
    // and the pot can't be grabbed before it stands still.
    action->setTag(kPotReturnActionTag);
    return action;
}

bool Stage15::isPotReturning() const {
    return pot_->getActionByTag(kPotReturnActionTag) != nullptr;
}

void Stage15::breakPot() {
    // The slam is noticed while the pot may still be a little above its rest height, so it is put
    // down first.
    pot_->setPosition(potRest_);
    playSound(se_pot);
    // The broken picture is wider but also 48 points tall, so the anchor at 10 / 48 still marks
    // the foot.
    pot_->setTextureRect(kPotBrokenRect);
    pot_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kBrokenPotDelay),
        engine::FadeTo::create(kBrokenPotFadeSeconds, kBrokenPotOpacity), engine::Hide::create()));
    if (TwinkleObject* twinkle = TwinkleObject::create()) {
        twinkle->setPosition(positionFromTopLeft(*twinkle, kTwinkleTopLeft.x, kTwinkleTopLeft.y));
        addChild(twinkle, kTwinkleZ);
    }
    // Stops updateSwip from running, so a finger that is still down can't break the pot twice.
    setState(kStatePotBroken);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage15::gasTheHero() {
    hero_->die();
    // The phase step at the end of the fade is what update waits for before it clears the stage.
    hero_->runAction(
        createFadeAwayAction(kHeroFadeSeconds, kFadedOpacity, createNextPhaseAction()));
}
