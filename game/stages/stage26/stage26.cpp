/*
 * Turns three fingers held down together into a countdown of lamps, then drops a weight on the
 * hero. The touch handlers record in activeTouches_ which finger holds which button, and
 * updateLamps() reads that record each frame of play. The last lamp moves the stage to
 * kStateDropping, where updateDrop() starts one animation per step and the animations advance the
 * phase when they end. After the flattening, kStateFlattened waits kClearDelay before the stage is
 * cleared.
 */
#include "game/stages/stage26/stage26.h"

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/flatten.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 25;
constexpr const char* kSheet = "lv26_obj.png";

constexpr engine::Rect kButtonUpRect{64, 0, 32, 48};
constexpr engine::Rect kButtonPressedRect{64, 56, 32, 48};
constexpr engine::Point kButtonCentres[Stage26::kButtonCount] = {{64, 120}, {160, 120}, {256, 120}};
// Each button answers to a box 16 points wider than itself on every side; they stand 96 points
// apart, so no finger reaches two.
constexpr engine::Size kButtonMargin{32, 32};
constexpr int kButtonZ = 0;

constexpr engine::Rect kLampOffRect{104, 0, 8, 8};
constexpr engine::Rect kLampLitRect{104, 16, 8, 8};
constexpr float kLampLeft = 127;
// Left edges run from 127 to 127 + 5 * 12 = 187, which leaves 4 points between the 8-point lamps.
constexpr float kLampSpacing = 12;
constexpr float kLampTop = 376;
constexpr int kLampZ = 0;

constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 2;

constexpr engine::Rect kWeightRect{128, 0, 128, 128};
constexpr engine::Rect kShadowRect{128, 136, 128, 32};
// The 128-point weight is centred here, so its lower edge starts at 616, above the 480-point
// screen.
constexpr engine::Point kWeightStart{164, 680};
constexpr engine::Point kWeightEnd{164, 256};
constexpr engine::Point kShadowCentre{160, 192};
// The weight lands in front of the hero; its shadow lies on the floor behind him.
constexpr int kWeightZ = 3;
constexpr int kShadowZ = 1;
constexpr float kShadowStartScale = 0.1f;
constexpr float kDropDelay = 0.25f;
// Points per second of the drop's length; the fall itself speeds up.
constexpr float kDropSpeed = 960;
constexpr float kDropEaseRate = 2.5f;
constexpr float kAfterImpactDelay = 1.0f / 12.0f;

constexpr float kFlattenSeconds = 0.2f;
constexpr float kAfterFlattenDelay = 1.0f / 3.0f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage26::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    // Several fingers have to be followed together, so touches arrive in sets.
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchPriority(0);
    setTouchEnabled(true);

    // The backgrounds get a layer of their own because the shake is applied to that layer;
    // buttons, lamps and hero stay still.
    backgroundLayer_ = engine::create<engine::Layer>();
    addBackgrounds(backgroundLayer_, "mainbg_up3.png", "mainbg_low3.png");
    addChild(backgroundLayer_, 0);

    for (int k = 0; k < kButtonCount; ++k) {
        buttons_[k] = engine::Sprite::create(kSheet, kButtonUpRect);
        if (!buttons_[k]) return false;
        buttons_[k]->setPosition(kButtonCentres[k]);
        addChild(buttons_[k], kButtonZ);
    }
    for (int j = 0; j < kLampCount; ++j) {
        lamps_[j] = engine::Sprite::create(kSheet, kLampOffRect);
        if (!lamps_[j]) return false;
        addByTopLeft(*this, lamps_[j], {kLampLeft + kLampSpacing * static_cast<float>(j), kLampTop},
                     kLampZ);
    }

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    // With the anchor at the bottom centre, scaling him leaves his feet where they are.
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

// A button already held keeps its finger: another one brushing it takes nothing over, so it
// cannot release the button under the finger still holding it when it lifts.
void Stage26::onTouchesBegan(const engine::TouchSet& touches) {
    // Only new presses are limited to play. Releases are handled in any state, so buttons still
    // come up while the weight falls.
    if (state != kStatePlaying) return;
    for (engine::Touch* touch : touches) {
        for (int k = 0; k < kButtonCount; ++k) {
            if (activeTouches_[k]) continue;
            if (!NodeHelper::touchInNode(buttons_[k], touch, kButtonMargin)) continue;
            playSound(se_button);
            activeTouches_[k] = touch;
            buttons_[k]->setTextureRect(kButtonPressedRect);
        }
    }
}

// A finger that slides back on does not press again, since only onTouchesBegan() takes hold of a
// button.
void Stage26::onTouchesMoved(const engine::TouchSet& touches) {
    releaseButtonsOf(touches, true);
}

void Stage26::onTouchesEnded(const engine::TouchSet& touches) {
    releaseButtonsOf(touches, false);
}

void Stage26::onTouchesCancelled(const engine::TouchSet& touches) {
    releaseButtonsOf(touches, false);
}

// Lets go of the buttons held by these touches; with `onlyWhenOff`, only those the finger left.
void Stage26::releaseButtonsOf(const engine::TouchSet& touches, bool onlyWhenOff) {
    for (engine::Touch* touch : touches) {
        for (int k = 0; k < kButtonCount; ++k) {
            if (activeTouches_[k].get() != touch) continue;
            if (onlyWhenOff && NodeHelper::touchInNode(buttons_[k], touch, kButtonMargin)) continue;
            releaseButton(k);
        }
    }
}

void Stage26::releaseButton(int index) {
    activeTouches_[index] = nullptr;
    buttons_[index]->setTextureRect(kButtonUpRect);
}

bool Stage26::checkPushedAll() const {
    for (const auto& touch : activeTouches_) {
        if (!touch) return false;
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage26::update(float dt) {
    switch (state) {
        case kStatePlaying:
            updateLamps(dt);
            break;
        case kStateDropping:
            updateDrop();
            // Runs after updateDrop(), so a shake started at impact is already advanced in that
            // same frame.
            updateShakeBG(dt);
            break;
        case kStateFlattened:
            time += dt;
            if (time > kClearDelay) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// The timer counts only while all buttons are held. Six lamps need 1.5 + 5 * 1 = 6.5 seconds of
// unbroken holding, plus the little each step overruns, as the timer restarts from 0. A single
// frame with a button free loses both the timer and the lamps.
void Stage26::updateLamps(float dt) {
    if (!checkPushedAll()) {
        lampTimer_ = 0;
        if (litCount_ > 0) putLampsOut();
        return;
    }
    lampTimer_ += dt;
    const float needed = litCount_ == 0 ? kFirstLampSeconds : kNextLampSeconds;
    if (lampTimer_ < needed) return;
    lampTimer_ = 0;
    lightNextLamp();
    // Leaving play here keeps lightNextLamp() from being called with litCount_ at 6, past the end
    // of lamps_.
    if (litCount_ >= kLampCount) setState(kStateDropping);
}

void Stage26::lightNextLamp() {
    playSound(se_countup);
    lamps_[litCount_]->setTextureRect(kLampLitRect);
    ++litCount_;
}

void Stage26::putLampsOut() {
    litCount_ = 0;
    for (engine::Sprite* lamp : lamps_) lamp->setTextureRect(kLampOffRect);
}

// The start and impact phases act once and move on in the same call. Falling and flattening reach
// the default case and wait there until the running action advances the phase.
void Stage26::updateDrop() {
    switch (phase) {
        case kPhaseDropStart:
            dropWeight();
            nextPhase();
            break;
        case kPhaseImpact:
            flattenHero();
            nextPhase();
            shake_.start();
            break;
        case kPhaseFlattened:
            setState(kStateFlattened);
            break;
        default:
            break;
    }
}

void Stage26::updateShakeBG(float dt) {
    shake_.update(dt, backgroundLayer_);
}

// --- The defeat -------------------------------------------------------------------------------

// The shadow grows from the moment the weight appears, a little before it starts to fall.
void Stage26::dropWeight() {
    // 424 points at 960 per second give about 0.44 seconds. The shadow takes the same time but
    // skips kDropDelay, so it is full size a quarter of a second before the weight lands.
    const float dropSeconds = engine::ccpDistance(kWeightStart, kWeightEnd) / kDropSpeed;
    weight_ = engine::Sprite::create(kSheet, kWeightRect);
    if (!weight_) {
        // With no weight there is no action to end the falling phase. This step and the one
        // updateDrop() takes on return lead from kPhaseDropStart straight to kPhaseImpact, so the
        // stage can still be finished.
        nextPhase();
        return;
    }
    weight_->setPosition(kWeightStart);
    addChild(weight_, kWeightZ);
    weight_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDropDelay),
        engine::CallBlock::create([] { playSound(se_fall); }),
        engine::EaseIn::create(engine::MoveTo::create(dropSeconds, kWeightEnd), kDropEaseRate),
        engine::CallBlock::create([] { playSound(se_rock); }),
        engine::DelayTime::create(kAfterImpactDelay), createNextPhaseAction()));

    shadow_ = engine::Sprite::create(kSheet, kShadowRect);
    if (!shadow_) return;
    shadow_->setPosition(kShadowCentre);
    shadow_->setScale(kShadowStartScale);
    addChild(shadow_, kShadowZ);
    shadow_->runAction(engine::ScaleTo::create(dropSeconds, 1));
}

void Stage26::flattenHero() {
    hero_->runAction(
        createFlattenAction(kFlattenSeconds, kAfterFlattenDelay, createNextPhaseAction()));
}
