/*
 * Sets taps against a slow recovery of the hero's strength. Touches take points in onTouchBegan,
 * and update shows the number and lets him recover while the fight lasts. The touch that reaches
 * zero moves the phase on; the following update then lays him down and starts the fade, whose
 * final action leads to the cleared state.
 */
#include "game/stages/stage03/stage03.h"

#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/ui/digit_rects.h"
#include "game/ui/number_counter.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 2;
constexpr const char* kSheet = "lv03_obj.png";

constexpr engine::Point kHeroTopLeft{132, 226};
// Two rows of five.
constexpr DigitRects kDigitRects = digitRects({128, 0}, {18, 24}, 24, 5, 32);
// Enough for kFullStrength, 32.
constexpr int kCounterDigits = 2;
constexpr float kDigitAdvance = 18;
// How far the top of the number is above the hero's head.
constexpr float kCounterRaise = 20;

constexpr float kFadeSeconds = 1;
// About half of 255, so he is still visible when the fade ends and is then hidden at once.
constexpr uint8_t kFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage3::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up1.png", "mainbg_low1.png");

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);

    counter_ = NumberCounter::create(kSheet, kCounterDigits);
    if (counter_) {
        counter_->setupWithDigits(kCounterDigits, kDigitRects, kDigitAdvance, false);
        hero_->addChild(counter_);
        showStrength();
    }

    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

bool Stage3::onTouchBegan(engine::Touch*) {
    if (state != kStatePlaying) return false;
    // At zero, touches are still taken but change nothing, so the strength cannot go negative and
    // the phase moves on only once.
    if (strength_ > 0) {
        playSound(se_attack);
        recoveryDelay_ = kFramesBeforeRecovery;
        if (--strength_ == 0) nextPhase();
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage3::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    showStrength();
    switch (phase) {
        case kPhaseFighting:
            recover();
            break;
        case kPhaseBeaten:
            beatHero();
            break;
        case kPhaseGone:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

// Counted in frames, not seconds, as the taps are.
void Stage3::recover() {
    // The delay has to hit exactly 0. A tap at full strength leaves 31 and a delay of 32: the 32nd
    // frame gives the point back, and if more are missing the next ones come every 20 frames.
    // Another tap before that starts the 32 again. Until the first tap the delay runs down from 0
    // and never matches.
    if (strength_ <= 0 || --recoveryDelay_ != 0) return;
    recoveryDelay_ = kFramesPerRecoveredPoint;
    if (strength_ < kFullStrength) ++strength_;
}

void Stage3::showStrength() {
    if (!counter_) return;
    counter_->setValue(strength_);
    const engine::Size& hero = hero_->getContentSize();
    counter_->setPosition(hero.width / 2 + counter_->getSize().width / 2,
                          hero.height + kCounterRaise);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage3::beatHero() {
    hero_->die();
    hero_->runAction(createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction()));
    nextPhase();
}
