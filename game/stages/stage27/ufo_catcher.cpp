/*
 * Drives a claw crane through sweeping, catching and releasing, with one update method per state.
 * Within a catch or release, phase orders the steps: one frame starts an action and steps on, and
 * the action's callback steps again when it ends. The delegate supplies the sprite to hold when
 * the claw closes and takes over again in release(). In between, carry() pins the sprite to the
 * claw on each frame, once carrying_ is set.
 */
#include "game/stages/stage27/ufo_catcher.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/action_move.h"
#include "engine/actions/action_rotate.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/framework/game.h"
#include "game/stages/stage27/ufo_catcher_delegate.h"
#include "game/util/mersenne_twister.h"
#include "game/util/play_sound.h"
#include "game/util/random48.h"
#include "game/util/sound_names.h"

namespace {

constexpr const char* kSheet = "lv27_obj.png";
constexpr float kClawStepSeconds = 1.0f / 3.0f;
constexpr float kGripSeconds = 0.05f;
constexpr float kFirmGripDistance = 2;
constexpr float kReleaseSeconds = 0.5f;

}  // namespace

UFOCatcher* UFOCatcher::create() {
    return engine::create<UFOCatcher>();
}

UFOCatcher::~UFOCatcher() = default;

bool UFOCatcher::init() {
    if (!Layer::init()) return false;
    // The sign of speed_ is the direction; the crane starts either way at random.
    speed_ = MT_rand() % 2 == 1 ? kSweepSpeed : -kSweepSpeed;
    engine::Sprite* cable = engine::Sprite::create(kSheet, kCableRect);
    claw_ = engine::Sprite::create(kSheet, kClawClosedRect);
    if (!cable || !claw_) return false;
    cable->setAnchorPoint({0.5f, 0});
    // The claw is 96 points high, so the cable's end overlaps it by 8 and is covered by the claw,
    // which is added later.
    cable->setPosition(0, 88);
    addChild(cable);
    claw_->setAnchorPoint({0.5f, 0});
    claw_->setPosition(0, 0);
    addChild(claw_);
    scheduleUpdate();
    return true;
}

// --- Taps -------------------------------------------------------------------------------------

void UFOCatcher::doCatchOrRelease(float y) {
    // A tap counts only during the sweep, so a catch or release under way cannot be restarted.
    if (state != kStateSweep) return;
    stopLoopSound();
    if (!held_) {
        targetY_ = y;
        carrying_ = false;
        setState(kStateCatch);
    } else {
        setState(kStateRelease);
    }
    prevState = kStateSweep;
}

void UFOCatcher::targetTouchDown() {
    // The claw closes in phase 4, after two steps from phase 2: one from openArm()'s callback, one
    // from here. They may come in either order, so a landing before the claw is fully open still
    // waits for it. Without this call the claw stays open.
    if (state == kStateRelease && (phase == 2 || phase == 3)) nextPhase();
}

// --- Every frame ------------------------------------------------------------------------------

void UFOCatcher::update(float dt) {
    switch (state) {
        case kStateSweep:
            updateSweep(dt);
            break;
        case kStateCatch:
            updateCatch(dt);
            break;
        case kStateRelease:
            updateRelease(dt);
            break;
        default:
            break;
    }
    // Comes last so that the sprite takes the position the claw was given in this frame.
    carry();
}

void UFOCatcher::updateSweep(float dt) {
    time += dt;
    float x = getPositionX() + speed_ * dt;
    // The claw may overshoot a turn by part of a frame's travel. Testing the direction too stops
    // it from flipping outwards again if it is still past the turn on the next frame.
    if ((speed_ < 0 && x < kLeftTurn) || (speed_ >= 0 && x > kRightTurn)) speed_ = -speed_;
    setPositionX(x);
    if (held_ && grip_ == kGripDropSweeping && time >= dropTime_) {
        const float halfWidth = held_->getContentSize().width / 2;
        // Never drop what would stick out of the screen; it falls from where it was checked.
        if (halfWidth < x && x < 320 - halfWidth) {
            // release() clears held_, so the carry() at the end of update() would come too late to
            // bring the sprite to this x.
            carry();
            release();
        }
    }
}

void UFOCatcher::updateCatch(float) {
    // Even phases start something and step on at once; odd ones wait in default for its callback,
    // so nothing is started twice.
    switch (phase) {
        case 0:
            openArm([this] { nextPhase(); });
            nextPhase();
            break;
        case 2:
            playSound(se_ufo_updown);
            // Remembered just before the descent, so that the claw rises back to the same spot.
            home_ = getPosition();
            moveCable({getPositionX(), targetY_});
            nextPhase();
            break;
        case 4:
            held_ = delegate_ ? delegate_->ufoCatcherArmClose(getPositionX()) : nullptr;
            if (held_) grip(held_);
            closeArm([this] {
                // Set only once the claw has closed; earlier, carry() would override the short
                // move that grip() gives the sprite.
                carrying_ = true;
                nextPhase();
            });
            nextPhase();
            break;
        case 6: {
            playSound(se_ufo_updown);
            const float seconds = moveCable(home_);
            if (held_ && grip_ == kGripDropRising) {
                // A rise from 136 to 304 takes 168 / 256 = 0.66 seconds. With uniform48() between
                // 0 and 1, the slip then comes between 0.5 and 0.66 seconds, late in the rise.
                const float delay = 0.5f + (seconds - 0.5f) * uniform48();
                runAction(engine::Sequence::create(engine::DelayTime::create(delay),
                                                   engine::CallBlock::create([this] {
                                                       if (held_) release();
                                                   })));
            }
            nextPhase();
            break;
        }
        case 8:
            // Lets go before the sweep starts, so he falls at the x where he was caught.
            if (held_ && grip_ == kGripDropAtTop) release();
            playLoopSound();
            setState(kStateSweep);
            break;
        default:
            break;
    }
}

void UFOCatcher::updateRelease(float dt) {
    switch (phase) {
        case 0:
            // The crane stands still for half a second before it lets go.
            time += dt;
            if (time < kReleaseSeconds) return;
            if (held_) release();
            nextPhase();
            break;
        case 1:
            openArm([this] { nextPhase(); });
            nextPhase();
            break;
        case 4:
            closeArm([this] { nextPhase(); });
            nextPhase();
            break;
        case 6:
            time += dt;
            if (time < kReleaseSeconds) return;
            playLoopSound();
            setState(kStateSweep);
            break;
        default:
            break;
    }
}

// --- The claw and what it holds ---------------------------------------------------------------

void UFOCatcher::grip(engine::Sprite* sprite) {
    if (std::fabs(sprite->getPositionX() - getPositionX()) <= kFirmGripDistance) {
        grip_ = kGripFirm;
        sprite->runAction(engine::RotateTo::create(kGripSeconds, 0));
    } else {
        // Gives 1, 2 or 3, the three loose grips. The drop time set next matters only to
        // kGripDropSweeping.
        grip_ = static_cast<int>(MT_rand() % 3) + 1;
        dropTime_ = 1 + 2 * uniform48();
        const bool clockwise = MT_rand() % 2 == 1;
        // Tilts by 20 to 45 degrees, which spans the 30 degree limit in Stage27::land(): an
        // upright hero may land on his feet or topple.
        const float degrees = 20 + 25 * uniform48();
        sprite->runAction(engine::RotateBy::create(kGripSeconds, clockwise ? degrees : -degrees));
    }
    // Takes 0.05 seconds, well within the two thirds of a second closeArm() needs before carrying
    // begins.
    sprite->runAction(engine::MoveTo::create(kGripSeconds, worldPositionIn(sprite->getParent())));
}

void UFOCatcher::release() {
    // Kept in a local because held_ is cleared before the delegate is told; the fall it starts
    // must not be overridden by carry().
    engine::Sprite* sprite = held_;
    carrying_ = false;
    held_ = nullptr;
    if (delegate_) delegate_->ufoCatcherRelease(sprite);
}

void UFOCatcher::carry() {
    if (held_ && carrying_) held_->setPosition(worldPositionIn(held_->getParent()));
}

engine::Point UFOCatcher::worldPositionIn(const engine::Node* space) const {
    // Goes through world space because the sprite's parent need not be the crane's. Without a
    // parent, the crane's own position counts as world position.
    const engine::Point world =
        getParent() ? getParent()->convertToWorldSpace(getPosition()) : getPosition();
    return space ? space->convertToNodeSpace(world) : world;
}

float UFOCatcher::moveCable(const engine::Point& to) {
    // Speed is fixed, so the time grows with the distance; the caller uses it to time a slip
    // during the rise.
    const float seconds = engine::ccpDistance(getPosition(), to) / kCableSpeed;
    runAction(engine::Sequence::create(engine::MoveTo::create(seconds, to),
                                       engine::CallBlock::create([this] { nextPhase(); })));
    return seconds;
}

void UFOCatcher::openArm(const std::function<void()>& callback) {
    playSound(se_ufo_catch);
    claw_->setTextureRect(kClawHalfOpenRect);
    // The callback runs after two steps of a third of a second each, the second of which shows the
    // claw already fully open.
    claw_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kClawStepSeconds),
        engine::CallBlock::create([this] { claw_->setTextureRect(kClawOpenRect); }),
        engine::DelayTime::create(kClawStepSeconds), engine::CallBlock::create(callback)));
}

void UFOCatcher::closeArm(const std::function<void()>& callback) {
    playSound(se_ufo_catch);
    claw_->setTextureRect(kClawHalfOpenRect);
    claw_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kClawStepSeconds),
        engine::CallBlock::create([this] { claw_->setTextureRect(kClawClosedRect); }),
        engine::DelayTime::create(kClawStepSeconds), engine::CallBlock::create(callback)));
}

// --- The sweep's sound ------------------------------------------------------------------------

// The sweep's loop belongs to the stage the crane stands in, which stops it when it exits.
void UFOCatcher::playLoopSound() {
    // Does nothing when the crane is not inside a stage.
    if (Game* stage = Game::stageOf(this)) stage->playLoopSound(se_ufo_move);
}

void UFOCatcher::stopLoopSound() {
    if (Game* stage = Game::stageOf(this)) stage->stopLoopSound(se_ufo_move);
}
