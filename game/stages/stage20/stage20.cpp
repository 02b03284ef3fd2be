/*
 * Plays a one-swipe beam duel: a ball charges under the finger, a swipe to the right fires it
 * along a long row of heroes, and its strength decides whether it beats the super hero at the end.
 * State runs from aim through cruise, and through slowdown once the sweep runs out, to battle or
 * retry; retry rebuilds the row and returns to aim. fire fixes killTarget_ and velocity_, and the
 * later states work from these. updateBeam moves the beam and scrolls worldLayer_ for all of them,
 * while thrown bodies move to thrownBatch_, outside that layer.
 */
#include "game/stages/stage20/stage20.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/actions/action_fade.h"
#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_rotate.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage20/beam.h"
#include "game/stages/stage20/hero.h"
#include "game/stages/stage20/sheet.h"
#include "game/stages/stage20/stage20_bg.h"
#include "game/stages/stage20/super_hero.h"
#include "game/ui/digit_rects.h"
#include "game/ui/number_counter.h"
#include "game/util/easing.h"
#include "game/util/mersenne_twister.h"
#include "game/util/play_sound.h"
#include "game/util/random48.h"
#include "game/util/sound_names.h"
#include "game/util/velocity_tracker.h"
#include "game/util/wave.h"

namespace {

constexpr engine::Rect kRemainingLabelRect{200, 0, 48, 32};
constexpr DigitRects kDigitRects = digitRects({256, 0}, {22, 32}, 24);
constexpr float kDigitAdvance = 22;

// The swipe's direction must be this close to +x (cos 45°) to be aimed at all, and this close
// (cos 2°) to fly exactly along the track.
constexpr float kAimedCosine = 0.70710677f;
constexpr float kLevelCosine = 0.99939084f;
// Points per second a level swipe at full charge needs for a perfect shot.
constexpr float kPerfectSwipeSpeed = 1300;
// A slower swipe is not aimed and gets a small random kill target.
constexpr float kSlowestAimedSwipe = 160;
// At or below this speed updateBeam sets the beam's speed to 0 and hides it.
constexpr float kStoppedSpeed = 50;
constexpr float kCruiseSeconds = 4;
constexpr float kOffCourseDrift = 640;
constexpr float kOffScreenSeconds = 0.5f;
// The screen box the beam may fly in; its top is 320, not the screen's 480.
constexpr float kScreenBoxTop = 320;
// Seconds between two thrown bodies, however many heroes are swept meanwhile.
constexpr float kThrowSpacing = 0.04f;
constexpr float kThrowDistance = 480;
// Degrees over the whole flight, three full turns whatever its duration.
constexpr float kThrowSpin = 1080;
constexpr float kSuperHeroThrowSeconds = 0.46875f;
constexpr float kSuperHeroThrowDegrees = 35;
constexpr float kSpeedAfterDuel = 1960;
constexpr float kRetryPause = 1;
constexpr float kFadeSeconds = 0.5f;

}  // namespace

Stage20::Stage20() = default;
Stage20::~Stage20() = default;

// --- Set-up -----------------------------------------------------------------------------------

bool Stage20::init(GameProc* host) {
    if (!Game::init(host, 19)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    background_ = Stage20BG::create();
    if (!background_) return false;
    addChild(background_, -3);
    lightOverlay_ = engine::Sprite::create("mainbg_lv20_light.png", {0, 0, 320, 480});
    if (!lightOverlay_) return false;
    lightOverlay_->setAnchorPoint({0, 0});
    lightOverlay_->setPosition(0, 0);
    addChild(lightOverlay_, -3);

    // A child of the stage and not of worldLayer_, so thrown bodies neither scroll with the track
    // nor vanish when resetStage drops that layer.
    thrownBatch_ = engine::SpriteBatchNode::create(stage20::kSheet, kHeroCount);
    if (!thrownBatch_) return false;
    addChild(thrownBatch_, 0);

    engine::Sprite* label = engine::Sprite::create(stage20::kSheet, kRemainingLabelRect);
    if (!label) return false;
    addByTopLeft(*this, label, {96, 384}, 2);
    remainingCounter_ = NumberCounter::create(stage20::kSheet, 3);
    if (!remainingCounter_) return false;
    remainingCounter_->setupWithDigits(3, kDigitRects, kDigitAdvance, true);
    remainingCounter_->setPosition(215, 384);
    addChild(remainingCounter_, 2);

    fadeLayer_ = engine::create<engine::LayerColor>(engine::Color4B{0, 0, 0, 0});
    if (!fadeLayer_) return false;
    fadeLayer_->setAnchorPoint({0, 0});
    // Drawn above everything else here and transparent until a retry fades it in.
    addChild(fadeLayer_, 300);

    // Needs the counter made above, as it sets its value.
    resetStage();
    velocityTracker_ = std::make_unique<VelocityTracker>();
    velocityTracker_->init(1.0 / 6.0);
    return true;
}

// Dropping worldLayer_ takes the old beam and row with it, so beam_, heroRow_ and superHero_ are
// all assigned anew here. The first call, from init, finds no layer to drop.
void Stage20::resetStage() {
    if (worldLayer_) worldLayer_->removeFromParent();
    worldLayer_ = engine::create<engine::Layer>();
    worldLayer_->setAnchorPoint({0, 0});
    worldLayer_->setPosition(kTrackOrigin);
    addChild(worldLayer_, 0);

    beam_ = stage20::Beam::create();
    beam_->setVisible(false);
    worldLayer_->addChild(beam_, 1);

    killCount_ = thrownCount_ = 0;
    offScreenTime_ = throwTimer_ = cruiseTime_ = 0;
    remainingCounter_->setValue(kHeroCount);

    heroRow_ = engine::create<engine::Layer>();
    worldLayer_->addChild(heroRow_);
    for (int i = 0; i < kHeroCount; ++i) {
        engine::Sprite* hero = nullptr;
        // The last place in the row belongs to the super hero. The z order follows the index,
        // which keeps the children in order from left to right, as throwFirstSweptHero needs.
        if (i == kHeroCount - 1) {
            superHero_ = stage20::SuperHero::create();
            hero = superHero_;
        } else {
            hero = stage20::Hero::create();
        }
        hero->setPosition(kHeroSpacing * i, 0);
        heroRow_->addChild(hero, i);
    }
    stopSeBeamPower();
}

// --- Input ------------------------------------------------------------------------------------

bool Stage20::onTouchBegan(engine::Touch* touch) {
    if (state != kStateAim) return true;
    playSound(se_beam_soul);
    // A start still pending from an earlier touch is cancelled first. The tag lets stopSeBeamPower
    // cancel this one too, so a touch shorter than 0.15 s never starts the loop.
    stopActionByTag(kPowerSoundActionTag);
    engine::Action* charge = runAction(engine::Sequence::create(
        engine::DelayTime::create(0.15f),
        engine::CallBlock::create([this] { playLoopSound(se_beam_power); })));
    charge->setTag(kPowerSoundActionTag);
    // Set only while aiming, so a touch that begins in another state cannot fire.
    activeTouch_ = touch;
    beam_->setVisible(true);
    beam_->setPosition(worldLayer_->convertTouchToNodeSpace(touch));
    velocityTracker_->startTracking(touch->getLocation());
    return true;
}

void Stage20::onTouchMoved(engine::Touch* touch) {
    if (state != kStateAim) return;
    beam_->setPosition(worldLayer_->convertTouchToNodeSpace(touch));
    velocityTracker_->addMovement(touch->getLocation());
}

void Stage20::onTouchEnded(engine::Touch*) {
    if (state == kStateAim) {
        stopSeBeamPower();
        beam_->setVisible(false);
    }
    // Cleared in every state, so no pointer to a finished touch is kept.
    activeTouch_ = nullptr;
}

void Stage20::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

// Both halves are needed: stopping the loop alone would let a delayed start bring it back.
void Stage20::stopSeBeamPower() {
    stopActionByTag(kPowerSoundActionTag);
    stopLoopSound(se_beam_power);
}

void Stage20::stopSeBeamBoss() {
    stopLoopSound(se_beam_boss);
}

void Stage20::onExitTransitionDidStart() {
    Game::onExitTransitionDidStart();
    stopActionByTag(kPowerSoundActionTag);
    stopSeBeamPower();
    stopSeBeamBoss();
}

// --- Every frame ------------------------------------------------------------------------------

void Stage20::update(float dt) {
    // Comes before the state's own step, so the swipe test sees this frame's velocity.
    velocityTracker_->updateResult();
    switch (state) {
        case kStateAim:
            updateSwip(dt);
            break;
        case kStateCruise:
            updateCruise(dt);
            break;
        case kStateSlowdown:
            updateSlowdown(dt);
            break;
        case kStateBattle:
            updateBattle(dt);
            break;
        case kStateRetry:
            updateRetry(dt);
            break;
        default:
            Game::update(dt);
            break;
    }
    remainingCounter_->setValue(std::max(kHeroCount - killCount_, 0));
    // Runs after the state has moved the layer; at rest on kTrackOrigin the offset is zero.
    background_->setOffset(worldLayer_->getPosition() - kTrackOrigin);
}

// --- Aim: the swipe that fires ----------------------------------------------------------------

void Stage20::updateSwip(float) {
    // The shot needs no lifted finger. It goes off in the first frame in which the finger moves
    // right faster than 10 points per second and the ball's right edge is past x 0, where the
    // first hero stands.
    if (!activeTouch_ || velocityTracker_->getAverageVelocity().x <= 10) return;
    const engine::Point finger = worldLayer_->convertTouchToNodeSpaceAR(activeTouch_);
    if (finger.x + beam_->getBeamRadius() <= 0) return;
    fire();
}

void Stage20::fire() {
    // The finger that fired has done its work: one still held through a retry must not fire the
    // rebuilt, hidden ball.
    activeTouch_ = nullptr;
    stopSeBeamPower();
    playSound(se_beam_shoot);
    beam_->shoot();
    shotOrigin_ = beam_->getPosition();
    // Reads the ball's scale as its charge, which shoot leaves as it was.
    const bool aimed = calcurateKillTarget(&killTarget_);

    const engine::Point swipe = velocityTracker_->getAverageVelocity();
    // Halving y flattens the flight before the level test, so a swipe of just under 4° still
    // passes the 2° limit and flies level. The kill target is worked out from the swipe as drawn.
    velocity_ = {swipe.x, swipe.y * 0.5f};
    if (engine::ccpNormalize(velocity_).x >= kLevelCosine) velocity_.y = 0;
    const float targetSpeed = 10.0f * static_cast<float>(killTarget_);
    // Speeds an aimed beam up to suit its target: 400 kills ask for at least 4000 points per
    // second. An unaimed one keeps the swipe's speed.
    if (aimed && velocity_.x < targetSpeed) velocity_.x = targetSpeed;
    initialVelocity_ = velocity_;
    setState(kStateCruise);
}

bool Stage20::calcurateKillTarget(int* target) {
    const engine::Point v = velocityTracker_->getAverageVelocity();
    const float q = engine::ccpNormalize(v).x;
    // Too slow or too steep: the target is 1 to 10 at random.
    if (v.x < kSlowestAimedSwipe || q < kAimedCosine) {
        *target = static_cast<int>(MT_rand() % 10 + 1);
        return false;
    }
    // Runs from 0.1 at 45° to 1 for a level swipe. With 999 heroes, a level swipe at 650 points
    // per second and a charge of 0.8 gives 0.5 * 999 * 1 * 0.8 = 399.6, cut to 399. Nothing caps
    // the result, so extra speed can make up for a weak charge.
    const float straightness = (q - kAimedCosine) / (1 - kAimedCosine) * 0.9f + 0.1f;
    const float charge = beam_->getChargeRate();
    *target = static_cast<int>((v.x / kPerfectSwipeSpeed) * kHeroCount * straightness * charge);
    return true;
}

// --- Cruise and slowdown: the sweep along the row ---------------------------------------------

void Stage20::updateCruise(float dt) {
    time += dt;
    if (updateBeam(dt, false)) checkKill(dt);
    if (state != kStateCruise) return;  // the sweep reached the super hero
    // No speed is lost while cruising, so the sweep ends by time, by reaching the target or by
    // updateBeam stopping the beam.
    if (velocity_.x < kStoppedSpeed || time > kCruiseSeconds || killCount_ >= killTarget_) {
        setState(kStateSlowdown);
    }
}

void Stage20::updateSlowdown(float dt) {
    time += dt;
    if (updateBeam(dt, true)) checkKill(dt);
    // checkKill may have just entered the battle; going on would replace that state with a retry.
    if (state != kStateSlowdown) return;
    if (velocity_.x <= 0) setState(kStateRetry);
}

// Moves the beam one frame and scrolls the track under it. Returns whether the beam was on course
// before the move; callers sweep heroes or shake the duellists only then.
bool Stage20::updateBeam(float dt, bool slowdown) {
    const float shootScale = beam_->getShootScale();
    if (slowdown) {
        // Speed decays in proportion to itself: from 1000 to the stopping speed of 50 takes about
        // 3 s.
        velocity_ = velocity_ - velocity_ * dt;
        if (initialVelocity_.x > 0) {
            const float e =
                std::clamp(quintic_ease_out(velocity_.x, 0, 1, initialVelocity_.x), 0.0f, 1.0f);
            beam_->setOpacity(static_cast<uint8_t>(e * 192 + 63));
            beam_->setScale(shootScale * 0.5f + shootScale * 0.5f * e);
        }
    } else {
        cruiseTime_ += dt;
    }
    if (velocity_.x <= kStoppedSpeed) {
        velocity_.x = 0;
        beam_->setVisible(false);
    }

    const float radius = beam_->getBeamRadius();
    engine::Point next = beam_->getPosition() + velocity_ * dt;
    const bool onCourse = checkBeamOnCourse();
    if (onCourse) {
        // The beam's front stops at the super hero's x and cannot pass him while he stands.
        if (superHero_ && next.x + radius > superHero_->getPositionX()) {
            next.x = superHero_->getPositionX() - radius;
        }
    } else {
        // Off course, the beam is pushed further from the track, on top of its own vertical speed.
        next.y += (next.y > 0 ? 1 : -1) * kOffCourseDrift * dt;
    }
    beam_->setPosition(next);

    // The layer moves back by as much as the beam advances, so on the screen the beam only drifts
    // from where it was shot towards the middle. The drift takes 0.5 s for a first speed of 1300
    // or more, and 1 s for 650. Once the super hero is thrown, superHero_ is null, the layer
    // stands still and the beam flies off.
    if (superHero_) {
        const float drift =
            (1 - std::min(initialVelocity_.x, kPerfectSwipeSpeed) / kPerfectSwipeSpeed) + 0.5f;
        const float k = cubic_ease_out(std::min(cruiseTime_, drift), 0, 1, drift);
        const float x = kTrackOrigin.x - (next.x - shotOrigin_.x) + (160 - kTrackOrigin.x) * k;
        worldLayer_->setPosition(x, kTrackOrigin.y);
    }
    if (checkBeamOutOfScreen()) {
        offScreenTime_ += dt;
        // A speed of 0 is what the states read as the end of the shot.
        if (offScreenTime_ > kOffScreenSeconds) velocity_.x = 0;
    }
    return onCourse;
}

bool Stage20::checkBeamOnCourse() {
    const float radius = beam_->getBeamRadius();
    const float y = beam_->getPositionY();
    return y > -radius && y < radius;
}

// True only when the whole ball is outside: at radius 65, x must be below -65 or at least 385.
bool Stage20::checkBeamOutOfScreen() {
    const float radius = beam_->getBeamRadius();
    const engine::Point p = screenPointOfTrack(beam_->getPosition());
    return p.x < -radius || p.x >= 320 + radius || p.y < -radius || p.y >= kScreenBoxTop + radius;
}

// Hides the heroes the beam's front has passed and counts them, but throws at most one body per
// call. If 40 fall in one frame, the count rises by 40 and a single body flies.
void Stage20::checkKill(float dt) {
    const float front = beam_->getPositionX() + beam_->getBeamRadius();
    const std::vector<engine::Node*>& row = heroRow_->getChildren();
    for (auto it = row.rbegin(); it != row.rend(); ++it) {
        engine::Node* hero = *it;
        // The one point of slack lets a beam held exactly at the super hero count as touching him
        // despite rounding.
        if (front < hero->getPositionX() - 1) continue;
        if (hero == superHero_) {
            setState(kStateBattle);
        } else if (hero->isVisible()) {
            ++killCount_;
            hero->setVisible(false);
        }
    }
    // The timer runs only while there are kills without a throw, so the first kill after a reset
    // is thrown at once. Throwing waits until the loop is over because it takes a child out of the
    // list being walked.
    if (killCount_ == thrownCount_) return;
    throwTimer_ -= dt;
    if (throwTimer_ >= 0) return;
    thrownCount_ = killCount_;
    throwTimer_ = kThrowSpacing;
    if (killCount_ <= kHeroCount - 1) throwFirstSweptHero();
}

void Stage20::throwFirstSweptHero() {
    engine::Sprite* hero = nullptr;
    // Swept heroes stay hidden in the row until thrown, so the first hidden child is the leftmost
    // of them. throwOffTrack takes it out, and the next call finds another.
    for (engine::Node* child : heroRow_->getChildren()) {
        if (!child->isVisible()) {
            hero = static_cast<engine::Sprite*>(child);
            break;
        }
    }
    if (!hero) return;
    playSound(se_attack);
    const float front = beam_->getPositionX() + beam_->getBeamRadius();
    // The spin is drawn before the flight's direction.
    const float rotation = uniform48() * 360;
    const float degrees = 60 + 20 * (2 * uniform48() - 1);
    // The clamp keeps the flight between 480 / 2048 = 0.23 s and 480 / 512 = 0.94 s.
    const float seconds = kThrowDistance / std::clamp(velocity_.x, 512.0f, 2048.0f);
    throwOffTrack(hero, thrownCount_, {29.0f / 62.0f, 22.0f / 64.0f}, {front + 14.5f, 0}, rotation,
                  degrees, seconds, engine::RemoveSelf::create());
}

void Stage20::throwOffTrack(engine::Sprite* sprite, int z, const engine::Point& anchor,
                            const engine::Point& trackPoint, float rotation, float degrees,
                            float seconds, engine::FiniteTimeAction* last) {
    // The place is converted from the track to the batch, so the body starts where it stood on the
    // screen.
    const engine::Point at = thrownBatch_->convertToNodeSpace(screenPointOfTrack(trackPoint));
    // Holds the sprite between leaving its old parent and joining the batch, when no parent owns
    // it.
    engine::RetainGuard keep(sprite);
    sprite->removeFromParentAndCleanup(false);
    thrownBatch_->addChild(sprite, z);
    sprite->setAnchorPoint(anchor);
    sprite->setPosition(at);
    sprite->setVisible(true);
    sprite->setRotation(rotation);
    const engine::Point away =
        engine::ccpForAngle(engine::degreesToRadians(degrees)) * kThrowDistance;
    sprite->runAction(engine::Sequence::create(
        engine::Spawn::create(engine::RotateBy::create(seconds, kThrowSpin),
                              engine::MoveBy::create(seconds, away)),
        last));
}

engine::Point Stage20::screenPointOfTrack(const engine::Point& trackPoint) const {
    return worldLayer_->convertToWorldSpace(trackPoint);
}

// --- Battle: the duel with the super hero ------------------------------------------------------

void Stage20::updateBattle(float dt) {
    bool onCourse = false;
    switch (phase) {
        case 0:
            playLoopSound(se_beam_boss);
            nextPhase();
            [[fallthrough]];
        case 1:
            time += dt;
            // A strong enough shot holds its speed against him until kDuelSeconds have passed; a
            // weaker one fades until its speed is 0, which leads to a retry.
            if (killTarget_ >= kPerfectKillTarget) {
                onCourse = updateBeam(dt, false);
                if (time >= kDuelSeconds) {
                    playSound(se_hero_down);
                    // killSuperHero clears superHero_, which frees the beam from its stop, and the
                    // new speed carries it on.
                    velocity_ = {kSpeedAfterDuel, 0};
                    killSuperHero();
                    nextPhase();
                }
            } else {
                onCourse = updateBeam(dt, true);
            }
            break;
        // Waits for the end of his throw, whose last action advances the phase to 3.
        case 2:
            onCourse = updateBeam(dt, false);
            break;
        case 3:
            setState(kStateCleared);
            stopSeBeamBoss();
            return;
        default:
            stopSeBeamBoss();
            return;
    }
    if (onCourse) {
        shakeDuellists();
    } else {
        stopSeBeamBoss();
    }
    if ((phase == 1 || phase == 2) && velocity_.x <= 0) {
        stopSeBeamBoss();
        setState(kStateRetry);
    }
}

void Stage20::shakeDuellists() {
    const float t = time;
    // The shake is a transform on top of the position, so the places updateBeam works with stay
    // unchanged.
    beam_->setAdditionalTransform(engine::AffineTransform::translation(
        2 * Rwave(100 * t, 0, 0, 0) - 1, 2 * Rwave(100 * t, 0, 1, 0) - 1));
    if (!superHero_) return;
    superHero_->setAdditionalTransform(engine::AffineTransform::translation(
        3 * Twave(200 * t, 0, 0, 0) - 1.5f, 3 * Twave(200 * t, 0, 1, 0) - 1.5f));
}

// --- The defeat: the super hero thrown off the screen -----------------------------------------

void Stage20::killSuperHero() {
    // Entering the battle meant all the others were swept, so this last kill brings the counter to
    // 0.
    ++killCount_;
    stage20::SuperHero* hero = superHero_;
    superHero_ = nullptr;
    const float front = beam_->getPositionX() + beam_->getBeamRadius();
    throwOffTrack(hero, killCount_, {72.0f / 120.0f, 37.0f / 112.0f}, {front + 36, 0},
                  uniform48() * 360, kSuperHeroThrowDegrees, kSuperHeroThrowSeconds,
                  createNextPhaseAction());
}

// --- Retry: fade to black, rebuild the row, fade back ------------------------------------------

void Stage20::updateRetry(float dt) {
    // Phases 1 and 3 only wait for a fade, whose last action advances to 2 or 4. Advancing right
    // after starting a fade keeps it from being started again in the next frame. The row is
    // rebuilt in phase 2, when the screen is fully black.
    switch (phase) {
        case 0:
            time += dt;
            if (time <= kRetryPause) return;
            fadeLayer_->setOpacity(0);
            fadeLayer_->runAction(engine::Sequence::create(engine::FadeIn::create(kFadeSeconds),
                                                           createNextPhaseAction()));
            nextPhase();
            return;
        case 2:
            resetStage();
            fadeLayer_->runAction(engine::Sequence::create(engine::FadeOut::create(kFadeSeconds),
                                                           createNextPhaseAction()));
            nextPhase();
            return;
        case 4:
            setState(kStateAim);
            return;
        default:
            return;
    }
}
