/*
 * Watches the accelerometer until the device has been upside down long enough, then plays the
 * ending. didAccelerate() only feeds the low-pass filter; update() reads the filtered direction
 * through countUpsideDown() and walks the phases in order, running reveal() and fellHero() for one
 * frame each. The accelerometer is switched on in onEnter() and off again in onExit().
 */
#include "game/stages/stage30/stage30.h"

#include <cmath>

#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 29;
constexpr const char* kSheet = "lv30_obj.png";

constexpr engine::Rect kUpperFirstRect{184, 0, 48, 40};
constexpr engine::Rect kNeedleRect{128, 0, 48, 40};
constexpr engine::Point kUpperCorner{140, 226};
constexpr engine::Point kHeroTopLeft{132, 250};
constexpr engine::Rect kLowerFirstRect{80, 72, 72, 64};
constexpr engine::Rect kLowerSecondRect{0, 72, 72, 64};
constexpr engine::Point kLowerCorner{126, 216};

constexpr double kSampleRate = 60;
constexpr double kCutoffFrequency = 5;

constexpr float kRevealedSeconds = 0.5f;
constexpr float kFadeDelay = 1;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage30::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up3.png", "mainbg_low3.png");

    // In drawing order: each over the ones before it.
    auto addCornered = [this](const engine::Rect& rect, const engine::Point& corner, bool visible) {
        engine::Sprite* sprite = engine::Sprite::create(kSheet, rect);
        if (!sprite) return sprite;
        addByTopLeft(*this, sprite, corner);
        sprite->setVisible(visible);
        return sprite;
    };
    addCornered(kUpperFirstRect, kUpperCorner, true);
    // Lies at the same corner as the sprite before it and so covers it once reveal() shows it.
    needle_ = addCornered(kNeedleRect, kUpperCorner, false);
    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);
    addCornered(kLowerFirstRect, kLowerCorner, true);
    hiddenSprite_ = addCornered(kLowerSecondRect, kLowerCorner, false);

    filter_.initWithSampleRate(kSampleRate, kCutoffFrequency);
    // reveal() uses both sprites without a check, so the set-up fails when either is missing.
    return needle_ && hiddenSprite_;
}

void Stage30::onEnter() {
    Game::onEnter();
    setAccelerometerEnabled(true);
    setAccelerometerInterval(1.0f / 60.0f);
}

void Stage30::onExit() {
    setAccelerometerEnabled(false);
    Game::onExit();
}

// --- Input ------------------------------------------------------------------------------------

// Touches do nothing here: the stage registers for none.
void Stage30::didAccelerate(const engine::Acceleration& sample) {
    filter_.addAcceleration(sample);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage30::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseWaiting:
            countUpsideDown(dt);
            break;
        case kPhaseReveal:
            reveal();
            nextPhase();
            break;
        case kPhaseRevealed:
            time += dt;
            // The clock was set to zero in reveal(), so the half second runs from the moment the
            // hidden sprites appeared.
            if (time >= kRevealedSeconds) nextPhase();
            break;
        case kPhaseFall:
            fellHero();
            nextPhase();
            // This step leads to kPhaseFading, where update() does nothing. The step inside the
            // action of fellHero() leads on to kPhaseFaded.
            break;
        case kPhaseFaded:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

// Turning back, or leaning more than 30 degrees off, starts the count again. Before the first
// sample the filter holds no direction at all, and a frame without one counts for nothing.
void Stage30::countUpsideDown(float dt) {
    const double x = filter_.getX(), y = filter_.getY(), z = filter_.getZ();
    const double length = std::sqrt(x * x + y * y + z * z);
    if (length == 0) return;
    // Dividing by the length leaves only the direction, so the strength of the reading doesn't
    // matter. A filtered (0, 1, 0) gives 1 and counts; (0.5, 0.8, 0) gives about 0.85, some 32
    // degrees off, and resets the time.
    if (y / length >= kUpsideDownCosine) {
        // Adds frame time rather than counting samples: at 60 frames a second it takes about 120
        // frames in a row.
        upsideDownTime_ += dt;
        if (upsideDownTime_ >= kUpsideDownSeconds) nextPhase();
    } else {
        upsideDownTime_ = 0;
    }
}

void Stage30::reveal() {
    playSound(se_needle);
    needle_->setVisible(true);
    hiddenSprite_->setVisible(true);
    time = 0;
}

// --- The defeat -------------------------------------------------------------------------------

void Stage30::fellHero() {
    hero_->die();
    // The one-second delay keeps him fully visible after die() before the fade to half opacity
    // starts.
    hero_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFadeDelay),
        createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction())));
}
