/*
 * Shrinks a giant by pinching until he fits the hole he stands over. The recognizer calls
 * didPinch() for its steps, and the hero's own scale serves as the progress counter. Once it falls
 * below the limit, dropIntoTheHole() leaves the giant phase and starts the fall, whose last action
 * moves the phase on for update() to clear the stage.
 */
#include "game/stages/stage13/stage13.h"

#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/input/gestures/pinch_gesture_recognizer.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 12;
constexpr const char* kSheet = "lv13_obj.png";

constexpr engine::Rect kHoleRect{208, 0, 48, 32};
constexpr engine::Point kHoleCentre{160, 192};
constexpr int kHoleZ = -3;
// The giant stands with a point between his feet, 109 points from his left edge and 16 above his
// bottom edge, just below the hole's middle.
constexpr float kFeetX = 109;
constexpr float kFeetAboveBottom = 16;
constexpr engine::Point kFeetBelowHole{0, 8};
constexpr int kHeroZ = 0;
// Behind the floor, so he vanishes into the hole.
constexpr int kFallenHeroZ = -2;

constexpr float kFallDelay = 1.0f / 6;
constexpr engine::Point kFallDrop{0, -256};
constexpr float kFallSeconds = 0.5f;
constexpr float kFallenWait = 0.25f;
constexpr PitFall kFall{kFallDelay, kFallSeconds, kFallDrop, kFallenWait};
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage13::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up2.png", "mainbg_low2.png");

    if (engine::Sprite* hole = engine::Sprite::create(kSheet, kHoleRect)) {
        hole->setPosition(kHoleCentre);
        addChild(hole, kHoleZ);
    }

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    const engine::Size& size = hero_->getContentSize();
    // Anchor points are fractions of the picture, hence the divisions. Scaling works about this
    // point, so his feet stay over the hole while he shrinks.
    hero_->setAnchorPoint({kFeetX / size.width, kFeetAboveBottom / size.height});
    hero_->setPosition(kHoleCentre - kFeetBelowHole);
    addChild(hero_, kHeroZ);

    pinch_ = engine::PinchGestureRecognizer::create(this, callfuncO_selector(Stage13::didPinch));
    if (!pinch_) return false;
    pinch_->setCancelsTouchesInView(false);
    addChild(pinch_);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

// Only closing steps count: spreading the fingers never shrinks him, and nothing makes him grow.
void Stage13::didPinch(engine::Ref* sender) {
    // The recognizer stays attached during the fall, so later pinches have to be ignored here.
    if (state != kStatePlaying || phase != kPhaseGiant) return;
    // The cast is unchecked: whatever calls this must pass a Pinch.
    const auto* pinch = static_cast<const engine::Pinch*>(sender);
    if (pinch->getType() != engine::kPinchTypeClose) return;
    hero_->setScale(hero_->getScale() * kShrinkPerStep);
    // From scale 1, 79 steps leave about 0.203 and the 80th about 0.199, the first value below
    // 0.2.
    if (hero_->getScale() < kSmallEnough) dropIntoTheHole();
}

// --- Per frame --------------------------------------------------------------------------------

void Stage13::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    if (phase == kPhaseFallen) setState(kStateCleared);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage13::dropIntoTheHole() {
    // Comes first so that no further pinch can shrink him or start a second fall.
    nextPhase();
    // The last step overshoots the limit slightly; this gives him the same size for every fall.
    hero_->setScale(kSmallEnough);
    // At -2 he is still drawn in front of the hole, which lies at -3.
    reorderChild(hero_, kFallenHeroZ);
    hero_->runAction(createPitFallAction(kFall, createNextPhaseAction()));
}
