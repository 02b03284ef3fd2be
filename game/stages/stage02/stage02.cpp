/*
 * Turns accelerometer samples into a tilt time and, when that is long enough, rolls a ball onto
 * the hero. Samples pass through a low-pass filter as they arrive, and update reads the smoothed
 * direction once a frame during the tilting phase. rollBall and crushHero each move the phase on
 * twice: at once, so that the step is not started again next frame, and through an action at the
 * end of the movement.
 */
#include "game/stages/stage02/stage02.h"

#include <cmath>

#include "engine/actions/action_move.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 1;
constexpr const char* kSheet = "lv02_obj.png";

constexpr engine::Rect kIronBallRect{0, 72, 128, 136};
// Waiting off the right edge of the screen.
constexpr engine::Point kIronBallStart{384, 255};
constexpr engine::Point kIronBallStopTopLeft{96, 157};
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr engine::Rect kSignRect{64, 0, 64, 64};
constexpr engine::Point kSignCorner{128, 391};

constexpr double kSampleRate = 60;
constexpr double kCutoffFrequency = 5;
// Down and to the left, the way from the ball to the hero: (0, -1, 0) turned by -45 degrees.
constexpr double kTowardsTheHero[3] = {-0.70710678, -0.70710678, 0};

// The ball's speed, and how much shorter than the whole way its roll is timed.
constexpr float kBallSpeed = 256;
constexpr float kBallRollShortening = 28;
constexpr float kShrinkSeconds = 0.2f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage2::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up1.png", "mainbg_low1.png");

    ironBall_ = engine::Sprite::create(kSheet, kIronBallRect);
    ironBall_->setPosition(kIronBallStart);
    addChild(ironBall_, 0);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    // The anchor is set first because positionFromTopLeft reads it. At the bottom edge, it makes
    // crushHero shrink him towards his feet instead of his middle.
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);

    sign_ = engine::Sprite::create(kSheet, kSignRect);
    addByTopLeft(*this, sign_, kSignCorner, 0);

    filter_.initWithSampleRate(kSampleRate, kCutoffFrequency);
    return true;
}

void Stage2::onEnter() {
    Game::onEnter();
    setAccelerometerEnabled(true);
    // The interval has to agree with kSampleRate, which the filter was set up with: 60 samples a
    // second.
    setAccelerometerInterval(1.0f / 60.0f);
}

void Stage2::onExit() {
    setAccelerometerEnabled(false);
    Game::onExit();
}

void Stage2::onExitTransitionDidStart() {
    // Leaving in mid-roll would otherwise leave the loop playing, as crushHero is the only other
    // place that stops it.
    stopLoopSound(se_ironball);
    Game::onExitTransitionDidStart();
}

// --- Input ------------------------------------------------------------------------------------

void Stage2::didAccelerate(const engine::Acceleration& sample) {
    filter_.addAcceleration(sample);
}

// Compares directions by cosine, so the angle counts and not the strength. A device upright at (0,
// -1, 0) gives 0.707, below kTiltCosine, and does not count; (-0.6, -0.6, -0.5) has its z halved
// to -0.25, gives 0.8485 / 0.8846 = 0.959 and does.
bool Stage2::isTiltedTowardsTheHero() const {
    // Gravity along the screen counts twice as much as gravity through it.
    const double v[3] = {filter_.getX(), filter_.getY(), filter_.getZ() / 2};
    const double length = std::sqrt(v[0] * v[0] + v[1] * v[1] + v[2] * v[2]);
    // Before the first sample the filter holds no direction at all.
    if (length == 0) return false;
    const double cosine =
        (v[0] * kTowardsTheHero[0] + v[1] * kTowardsTheHero[1] + v[2] * kTowardsTheHero[2]) /
        length;
    return cosine >= kTiltCosine;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage2::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseTilting:
            countTilt(dt);
            break;
        case kPhaseReleaseBall:
            rollBall();
            break;
        case kPhaseBallArrived:
            crushHero();
            break;
        case kPhaseHeroGone:
            setState(kStateCleared);
            break;
        // The rolling and shrinking phases wait here for their actions to move the phase on.
        default:
            break;
    }
}

void Stage2::countTilt(float dt) {
    if (!isTiltedTowardsTheHero()) return;
    tiltTime_ += dt;
    if (tiltTime_ >= kTiltSecondsNeeded) nextPhase();
}

void Stage2::rollBall() {
    playLoopSound(se_ironball);
    const engine::Point stop =
        positionFromTopLeft(*ironBall_, kIronBallStopTopLeft.x, kIronBallStopTopLeft.y);
    // With the ball anchored at its middle the stop is (160, 255), 224 points from the start at
    // the same height: (224 - 28) / 256 is about 0.77 seconds.
    const float seconds =
        (engine::ccpDistance(ironBall_->getPosition(), stop) - kBallRollShortening) / kBallSpeed;
    ironBall_->runAction(
        engine::Sequence::create(engine::MoveTo::create(seconds, stop), createNextPhaseAction()));
    nextPhase();
}

// --- The defeat -------------------------------------------------------------------------------

void Stage2::crushHero() {
    stopLoopSound(se_ironball);
    playSound(se_hero_down);
    hero_->runAction(engine::Sequence::create(engine::ScaleTo::create(kShrinkSeconds, 0.0f),
                                              createNextPhaseAction()));
    nextPhase();
}
