/*
 * Scales a pit from nothing to full size under the hero as the player spreads two fingers, then
 * drops him into it. didPinch() does the growing and, at full size, enters kStateFalling and
 * starts the drop. The drop action carries the phase step that update() waits for before it clears
 * the stage. While the stage is played, update() also runs down the sound cooldown that didPinch()
 * checks.
 */
#include "game/stages/stage29/stage29.h"

#include "engine/actions/sequence.h"
#include "engine/input/gestures/pinch_gesture_recognizer.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 28;
constexpr const char* kSheet = "lv29_obj.png";

constexpr engine::Rect kPitRect{88, 0, 48, 32};
constexpr engine::Point kPitCentre{160, 192};
// With the wall, under the floor.
constexpr int kPitZ = -3;
constexpr engine::Rect kSignRect{64, 0, 16, 16};
constexpr engine::Point kSignCorner{152, 376};
constexpr engine::Point kHeroTopLeft{132, 240};
// Between the wall and the floor: the floor hides him as he drops.
constexpr int kFallingHeroZ = -2;

constexpr float kFullyOpen = 1;
constexpr PitFall kFall;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage29::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up3.png", "mainbg_low3.png");

    pit_ = engine::Sprite::create(kSheet, kPitRect);
    if (!pit_) return false;
    pit_->setPosition(kPitCentre);
    // At scale zero the pit is out of sight. didPinch() keeps no counter of its own and adds to
    // this scale instead.
    pit_->setScale(0);
    addChild(pit_, kPitZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);

    addByTopLeft(*this, engine::Sprite::create(kSheet, kSignRect), kSignCorner, 0);

    engine::PinchGestureRecognizer* pinch =
        engine::PinchGestureRecognizer::create(this, callfuncO_selector(Stage29::didPinch));
    if (!pinch) return false;
    pinch->setCancelsTouchesInView(false);
    addChild(pinch);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

// Only spreading steps count, however small; the sound keeps its own pace however fast they
// come. Fifty steps leave the pit a hair short of open (0.9999996): the fifty-first opens it.
void Stage29::didPinch(engine::Ref* sender) {
    auto* pinch = dynamic_cast<engine::Pinch*>(sender);
    if (state != kStatePlaying || !pinch || pinch->getType() != engine::kPinchTypeOpen) return;
    // The cooldown starts at zero, so the first step is heard at once. Steps within the next half
    // second still widen the pit, but silently.
    if (soundCooldown_ <= 0) {
        playSound(se_pinch);
        soundCooldown_ = kPinchSoundInterval;
    }
    const float scale = pit_->getScale() + kOpenPerStep;
    pit_->setScale(scale);
    if (scale >= kFullyOpen) {
        // From here on didPinch() turns every further step away, so the hero is dropped only once.
        setState(kStateFalling);
        // The last step overshoots, from 0.9999996 to about 1.02, so the scale is put back to
        // exactly full size.
        pit_->setScale(kFullyOpen);
        dropHero();
    }
}

// --- Per frame --------------------------------------------------------------------------------

void Stage29::update(float dt) {
    switch (state) {
        case kStatePlaying:
            soundCooldown_ -= dt;
            break;
        case kStateFalling:
            if (phase == kPhaseFallen) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage29::dropHero() {
    reorderChild(hero_, kFallingHeroZ);
    hero_->runAction(createPitFallAction(kFall, createNextPhaseAction()));
}
