/*
 * Runs a stage that is solved by tilting the device, picking up an item and using it on a button.
 * While playing, update calls watchTilt, which reads the filtered accelerometer and drops or
 * removes the twinkle. Touching the twinkle moves the state to holding the item, and buttonDown
 * then spends the item and starts the drop. The drop is a chain of phases: update starts the
 * weight and later the flattening, and the action started by each step moves the phase on when it
 * ends. The background shake is updated alongside these phases.
 */
#include "game/stages/stage37/stage37.h"

#include <cmath>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/effects/twinkle_object.h"
#include "game/stages/common/flatten.h"
#include "game/stages/common/hero.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 36;
constexpr const char* kSheet = "lv37_obj.png";

constexpr engine::Rect kObjectRect{64, 0, 40, 48};
constexpr engine::Rect kButtonRect{160, 0, 32, 32};
constexpr engine::Rect kWeightRect{128, 40, 128, 128};
constexpr engine::Rect kShadowRect{128, 176, 128, 32};

constexpr int kBackgroundZ = -3;
constexpr engine::Point kHeroTopLeft{132, 215};
constexpr int kHeroZ = 2;
constexpr engine::Point kObjectCentre{84, 104};
constexpr int kObjectZ = 1;
constexpr engine::Point kButtonCentre{160, 360};
constexpr int kButtonTag = 0;
// The twinkle starts inside the object, which is drawn over it, and falls to the top of the screen.
constexpr engine::Point kTwinkleStart{84, 112};
constexpr engine::Point kTwinkleRest{84, 288};
constexpr int kTwinkleZ = 0;
constexpr float kTwinkleFallSeconds = 0.5f;
constexpr float kTwinkleFallRate = 2;

constexpr engine::Point kWeightStart{164, 680};
// The weight is 128 high and placed by its centre, so it lands with its lower edge at 256 - 64 =
// 192, level with the shadow's centre. At the start that edge is at 680 - 64 = 616, above the
// 480-high screen.
constexpr engine::Point kWeightLanded{164, 256};
// In front of the hero it lands on; the shadow stays behind him on the floor.
constexpr int kWeightZ = 3;
constexpr engine::Point kShadowCentre{160, 192};
constexpr float kShadowStartScale = 0.1f;
constexpr int kShadowZ = 1;
constexpr float kWeightDelay = 0.25f;
constexpr float kWeightSpeed = 960;
constexpr float kWeightFallRate = 2.5f;
constexpr float kLandedDelay = 1.0f / 12.0f;
constexpr float kFlattenSeconds = 0.2f;
constexpr float kFlatDelay = 1.0f / 3.0f;

// The filter is told to expect 60 samples a second, so this rate and the 1/60 s accelerometer
// interval have to change together.
constexpr double kSampleRate = 60;
constexpr double kCutoffFrequency = 5;
constexpr float kAccelerometerInterval = 1.0f / 60.0f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage37::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    // The backgrounds get a layer of their own so that the shake can move them without moving the
    // hero, the object or the button.
    backgroundLayer_ = engine::create<engine::Layer>();
    addBackgrounds(backgroundLayer_, "mainbg_up5.png", "mainbg_low5.png");
    addChild(backgroundLayer_, kBackgroundZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    // With the anchor at the feet, a change of vertical scale leaves him standing on the floor
    // instead of shrinking towards his middle.
    hero_->setAnchorPoint({0.5f, 0});
    const engine::Size size = hero_->getContentSize();
    // kHeroTopLeft.y is measured down from the top of the screen, while positions count up from
    // the bottom. A hero 48 high would get y = 480 - (48 + 215) = 217 for his feet.
    hero_->setPosition(size.width / 2 + kHeroTopLeft.x, 480 - (size.height + kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    if (engine::Sprite* object = engine::Sprite::create(kSheet, kObjectRect)) {
        object->setPosition(kObjectCentre);
        addChild(object, kObjectZ);
    }

    button_ = engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kButtonRect), nullptr,
                                             this, menu_selector(Stage37::buttonDown));
    if (!button_) return false;
    button_->setTag(kButtonTag);
    button_->setPosition(kButtonCentre);
    engine::Menu* menu = engine::Menu::createWithItem(button_);
    // With the menu at the origin, kButtonCentre can be given in the stage's own coordinates.
    menu->setPosition(engine::PointZero);
    addChild(menu);

    filter_.initWithSampleRate(kSampleRate, kCutoffFrequency);
    filter_.setAdaptive(false);
    return true;
}

void Stage37::onEnter() {
    Game::onEnter();
    setAccelerometerEnabled(true);
    setAccelerometerInterval(kAccelerometerInterval);
}

// --- Input ------------------------------------------------------------------------------------

void Stage37::didAccelerate(const engine::Acceleration& sample) {
    filter_.addAcceleration(sample);
}

bool Stage37::isUpsideDown() const {
    const double x = filter_.getX(), y = filter_.getY(), z = filter_.getZ();
    // Dividing by the length leaves only the direction, so the strength of the reading doesn't
    // matter. A reading of (0.6, 0.8, 0) has length 1 and gives 0.8, about 37 degrees off, which
    // is below 0.866 and doesn't count as upside down.
    const double length = std::sqrt(x * x + y * y + z * z);
    // Before the first sample the filter holds no direction at all.
    return length > 0 && y / length >= kUpsideDownCosine;
}

void Stage37::twinkleObjectTouched() {
    // Leaving the playing state also ends watchTilt, so turning the device back no longer resets
    // anything.
    setState(kStateHoldingItem);
    twinkle_ = nullptr;
}

// Item 0 is never carried in from another stage, so the twinkle has to be found here first; with
// any other slot selected the button does nothing.
void Stage37::buttonDown(engine::Ref*) {
    if (state != kStateHoldingItem || getSelectedItem() != kItemId) return;
    removeSelectedItem();
    // The state change makes the test above reject a second press, so the weight is dropped once.
    setState(kStateDropping);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage37::update(float dt) {
    switch (state) {
        case kStatePlaying:
            watchTilt(dt);
            break;
        case kStateHoldingItem:
            break;
        case kStateDropping:
            switch (phase) {
                case kPhaseDropWeight:
                    dropWeight();
                    // Moves on in the same frame, or dropWeight would run again on the next one.
                    // The falling phase has no case here: update waits in it until the weight's
                    // action calls for the next phase.
                    nextPhase();
                    break;
                case kPhaseFlattenHero:
                    flattenHero();
                    nextPhase();
                    break;
                case kPhaseFlat:
                    setState(kStateCleared);
                    break;
                default:
                    break;
            }
            updateShakeBG(dt);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// The twinkle lies there only while the device stays upside down.
void Stage37::watchTilt(float dt) {
    if (!isUpsideDown()) {
        if (twinkle_) {
            // Removing the twinkle may destroy it, so the pointer is cleared at once. The time
            // goes back to zero as well, and a new twinkle needs the full two seconds again.
            twinkle_->removeFromParentAndCleanup(true);
            twinkle_ = nullptr;
        }
        upsideDownTime_ = 0;
        return;
    }
    // The time is not reset when the twinkle drops, so without this return another would be
    // created on every frame.
    if (twinkle_) return;
    upsideDownTime_ += dt;
    if (upsideDownTime_ >= kUpsideDownSeconds) dropTwinkle();
}

void Stage37::dropTwinkle() {
    twinkle_ = TwinkleObject::create();
    // If creation fails, twinkle_ stays null and the time stays over the limit, so watchTilt tries
    // again on the next frame.
    if (!twinkle_) return;
    twinkle_->setPosition(kTwinkleStart);
    twinkle_->setDelegate(this);
    addChild(twinkle_, kTwinkleZ);
    twinkle_->runAction(engine::EaseIn::create(
        engine::MoveTo::create(kTwinkleFallSeconds, kTwinkleRest), kTwinkleFallRate));
}

void Stage37::updateShakeBG(float dt) {
    shake_.update(dt, backgroundLayer_);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage37::dropWeight() {
    // The distance is 680 - 256 = 424, so the fall takes 424 / 960, about 0.44 s. Easing changes
    // the pace within that time but not its length, which makes kWeightSpeed an average.
    const float seconds = engine::ccpDistance(kWeightStart, kWeightLanded) / kWeightSpeed;
    weight_ = engine::Sprite::create(kSheet, kWeightRect);
    if (weight_) {
        weight_->setPosition(kWeightStart);
        addChild(weight_, kWeightZ);
        weight_->runAction(engine::Sequence::create(
            engine::DelayTime::create(kWeightDelay),
            engine::CallBlock::create([] { playSound(se_fall); }),
            engine::EaseIn::create(engine::MoveTo::create(seconds, kWeightLanded), kWeightFallRate),
            engine::CallBlock::create([] { playSound(se_rock); }),
            engine::DelayTime::create(kLandedDelay), createNextPhaseAction()));
    } else {
        // Without a sprite no action would ever end the falling phase. This step and the one in
        // update together go from phase 0 to phase 2, straight to the flattening.
        nextPhase();
    }
    shadow_ = engine::Sprite::create(kSheet, kShadowRect);
    if (shadow_) {
        shadow_->setPosition(kShadowCentre);
        shadow_->setScale(kShadowStartScale);
        addChild(shadow_, kShadowZ);
        // The shadow grows for as long as the weight falls but without its 0.25 s delay, so it
        // starts first as a warning of the landing.
        shadow_->runAction(engine::ScaleTo::create(seconds, 1));
    }
}

void Stage37::flattenHero() {
    hero_->runAction(createFlattenAction(kFlattenSeconds, kFlatDelay, createNextPhaseAction()));
    // The shake starts with the flattening, and update advances it later in the same frame.
    shake_.start();
}

// --- Leaving ----------------------------------------------------------------------------------

void Stage37::onExit() {
    // Undoes onEnter, so samples are requested only while the stage is on show.
    setAccelerometerEnabled(false);
    Game::onExit();
}
