/*
 * Runs a throwing game in a physics box by alternating between aiming and flying. Touches feed a
 * velocity tracker; each frame steps the world, refreshes the tracker's result and then either
 * watches for a fast swipe or follows the flying knife. A throw turns the tracked velocity into an
 * impulse, and braking later brings the knife to rest and returns to aiming. Hits arrive as
 * collision callbacks inside the world's step, so the state can change to cleared before the same
 * frame's state test.
 */
#include "game/stages/stage16/stage16.h"

#include <chipmunk/chipmunk.h>

#include <cmath>

#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/effects/blade.h"
#include "game/effects/hit_effect.h"
#include "game/physics/contact_point.h"
#include "game/physics/space_manager.h"
#include "game/physics/walled_box.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage16/knife.h"
#include "game/ui/digit_rects.h"
#include "game/ui/number_counter.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"
#include "game/util/velocity_tracker.h"

namespace {
constexpr const char* kSheet = "lv16_obj.png";
// Two rows of five.
constexpr DigitRects kDigitRects = digitRects({128, 0}, {18, 24}, 24, 5, 32);
constexpr int kCounterDigits = 3;
constexpr float kDigitAdvance = 18;
constexpr float kCounterAboveHero = 20;

constexpr double kConstantDt = 1.0f / 55.0f;
constexpr engine::Rect kBox{-100, -36, 420, 484};  // inner faces x 0 to 320, y 64 to 384
constexpr double kWallThickness = 100;
constexpr WalledBox kWalledBox{kConstantDt, 0, 1, kBox, kWallThickness};
constexpr double kHeroRadius = 28;
constexpr engine::Point kKnifeStart{64, 232};
constexpr int kKnifeZ = 2;

constexpr float kSwipeSpeed = 32;
constexpr float kThrowDelay = 1.0f / 12.0f;
constexpr double kFlightSpeedLimit = 4096;
constexpr float kThrowImpulsePerSpeed = 8;
constexpr float kTrailStroke = 6;
constexpr int kTrailPoints = 40;
constexpr uint8_t kTrailOpacity = 100;
constexpr float kTrailSpacing = 10;
constexpr float kFreeFlight = 6;
// About -0.18 units of force per unit of speed: a knife flying at 550 is braked with a force of
// 100.
constexpr float kBrakePerSpeed = -10 * static_cast<float>(kConstantDt);
constexpr double kStopSpeed = 36;

cpVect toVect(const engine::Point& p) {
    return cpv(p.x, p.y);
}
}  // namespace

// Defined here, where the classes held by unique_ptr are complete; the header only declares them.
Stage16::Stage16() = default;

// The knife leaves with the children; the world and everything in it go afterwards.
Stage16::~Stage16() {
    // The knife lets go of its body while the world still exists. The explicit order matters
    // because members are destroyed before the base class, so children left to the base would
    // outlive the manager.
    if (knife_) knife_->setBody(nullptr);
    removeAllChildrenWithCleanup(true);
    manager_.reset();
    tracker_.reset();
}

// --- Set-up ---------------------------------------------------------------------------------

bool Stage16::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    contentScale_ = engine::Director::shared().getContentScaleFactor();
    initBackgrounds();
    // The hit points come first because the counter shows them at once, and the hero comes before
    // the counter and the physics, which both need him.
    hitPoints_ = kHitPoints;
    initHero();
    initCounter();
    initPhysics();
    tracker_ = std::make_unique<VelocityTracker>();
    tracker_->init(1);
    return hero_ && knife_;
}

void Stage16::initBackgrounds() {
    upperBackground_ = addByTopLeft(
        *this, engine::Sprite::create("mainbg_up2.png", {0, 0, 320, 312}), {0, 480}, -3);
    // The upper picture reaches down to y 168 (480 - 312) and this one up to y 176, so they
    // overlap by 8 points and the higher z puts this one on top there.
    lowerBackground_ = addByTopLeft(
        *this, engine::Sprite::create("mainbg_low2.png", {0, 0, 320, 176}), {0, 176}, -1);
}

void Stage16::initHero() {
    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return;
    const engine::Size size = hero_->getContentSize();
    // Places the hero's left edge at x 132 and his top edge at y 254, whatever his size.
    hero_->setPosition(size.width / 2 + 132, 480 - (size.height / 2 + 226));
    addChild(hero_);
}

void Stage16::initCounter() {
    counter_ = NumberCounter::create(kSheet, kCounterDigits);
    if (!counter_ || !hero_) return;
    counter_->setupWithDigits(kCounterDigits, kDigitRects, kDigitAdvance, false);
    counter_->setValue(hitPoints_);
    placeCounter();
    hero_->addChild(counter_);
}

void Stage16::initPhysics() {
    manager_ = std::make_unique<SpaceManager>();
    if (!initWalledBox(*manager_, kWalledBox)) return;
    // Only the beginning of a contact is reported, so a touch that lasts several steps costs one
    // hit point until the two part and meet again.
    manager_->addCollisionCallbackBetweenType(
        kKnifeType, kHeroType,
        [this](CollisionMoment, cpArbiter* arbiter, cpSpace*) { return onKnifeHitsHero(arbiter); },
        {CollisionMoment::Begin});
    if (hero_) {
        // With infinite mass the circle is not pushed by the knife, so it stays where the hero is
        // drawn.
        cpShape* heroCircle =
            manager_->addCircleAt(toVect(hero_->getPosition()), INFINITY, kHeroRadius);
        cpShapeSetCollisionType(heroCircle, kHeroType);
    }
    initKnife();
}

void Stage16::initKnife() {
    knife_ = engine::create<stage16::Knife>(manager_.get());
    if (!knife_) return;
    knife_->setPosition(kKnifeStart);
    knife_->activate();
    // A limit of 0 holds the knife still while aiming; throwKnife raises it and stopKnife puts it
    // back.
    knife_->setVelocityLimit(0);
    // Chipmunk keeps collision types on shapes, not bodies, so each shape needs the type for the
    // callback to find the pair.
    for (cpShape* shape : manager_->getShapesOnBody(knife_->getBody())) {
        cpShapeSetCollisionType(shape, kKnifeType);
    }
    addChild(knife_, kKnifeZ);
}

// --- Input: every touch is claimed; only a touch that began while aiming is tracked ----------

bool Stage16::onTouchBegan(engine::Touch* touch) {
    if (state == kStatePlaying) {
        // A second finger replaces the first, whose later moves then fail the identity test in
        // onTouchMoved.
        currentTouch_ = touch;
        tracker_->startTracking(touch->getLocation());
    }
    return true;
}

void Stage16::onTouchMoved(engine::Touch* touch) {
    if (state == kStatePlaying && touch == currentTouch_) {
        tracker_->addMovement(touch->getLocation());
    }
}

void Stage16::onTouchEnded(engine::Touch* touch) {
    // The tracker keeps its movements, so a finger lifted during the throw delay does not cancel
    // the throw.
    if (touch == currentTouch_) currentTouch_ = nullptr;
}

void Stage16::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

// --- Per frame ------------------------------------------------------------------------------

void Stage16::update(float dt) {
    if (manager_) manager_->step(dt);
    // Refreshed before updateGame, which reads the average speed and velocity.
    tracker_->updateResult();
    if (state == kStatePlaying) {
        updateGame(dt);
    } else if (state == kStateFlying) {
        updateMove(dt);
    } else {
        Game::update(dt);
    }
    if (counter_) {
        counter_->setValue(hitPoints_);
        placeCounter();
    }
}

void Stage16::placeCounter() {
    // The counter is the hero's child, so this is measured from his lower left corner. It uses the
    // counter's own width and is therefore called after setValue.
    const engine::Size hero = hero_->getContentSize();
    counter_->setPosition(hero.width / 2 + counter_->getSize().width / 2,
                          hero.height + kCounterAboveHero);
}

// Aiming: a swipe faster than kSwipeSpeed throws the knife kThrowDelay later, along the
// finger's movement over the last second.
void Stage16::updateGame(float dt) {
    // Below zero means no throw is pending. At 60 frames a second the delay of 1/12 runs out about
    // five frames after the swipe is noticed.
    if (throwDelay_ < 0) {
        const engine::Point speed = tracker_->getAverageSpeed();
        if (engine::ccpLength(speed) > kSwipeSpeed) throwDelay_ = kThrowDelay;
        return;
    }
    throwDelay_ -= dt;
    if (throwDelay_ > 0) return;
    throwDelay_ = 0;
    throwKnife();
}

void Stage16::throwKnife() {
    knife_->activate();
    knife_->setVelocityLimit(kFlightSpeedLimit);
    // Read now and not when the swipe was noticed, so movement during the delay counts too. A
    // velocity of (30, 40) gives an impulse of (240, 320).
    const engine::Point velocity = tracker_->getAverageVelocity();
    knife_->applyImpulse(
        cpv(velocity.x * kThrowImpulsePerSpeed, velocity.y * kThrowImpulsePerSpeed));
    trail_ = Blade::create("streak.png", kTrailStroke, kTrailPoints);
    if (trail_) {
        trail_->setOpacity(kTrailOpacity);
        trail_->autoCleanup();
        addChild(trail_);
        trail_->push(knife_->getPosition() / contentScale_);
    }
    setState(kStateFlying);
}

// In flight: the trail follows the knife; after kFreeFlight seconds the knife is braked until
// it is slow enough to stop.
void Stage16::updateMove(float dt) {
    time += dt;
    pushTrailPoint();
    if (time < kFreeFlight) return;
    brakeKnife();
    if (cpvlength(knife_->getVelocity()) < kStopSpeed) stopKnife();
}

// A drained trail has left the stage; it still takes points but is not shown again.
void Stage16::pushTrailPoint() {
    if (!trail_) return;
    const engine::Point position = knife_->getPosition();
    if (engine::ccpDistance(position, lastTrailPoint_) <= kTrailSpacing) return;
    trail_->push(position / contentScale_);
    lastTrailPoint_ = position;
}

void Stage16::brakeKnife() {
    // Applied forces add up in Chipmunk until cleared; without this, each frame's brake would pile
    // on top of the earlier ones.
    knife_->resetForces();
    knife_->applyForce(cpvmult(knife_->getVelocity(), kBrakePerSpeed));
}

void Stage16::stopKnife() {
    knife_->setVelocity(cpvzero);
    knife_->activate();
    knife_->setVelocityLimit(0);
    throwDelay_ = -1;
    // Gives up only the stage's own reference, so no more points are pushed; the trail is not
    // removed from the stage here.
    trail_ = nullptr;
    setState(kStatePlaying);
}

// --- The defeat -----------------------------------------------------------------------------

// Called from inside the world's step. A hit after the last one does no harm, but the knife
// still bounces off the hero.
int Stage16::onKnifeHitsHero(cpArbiter* arbiter) {
    if (damage() && cpArbiterGetCount(arbiter) > 0) {
        const cpVect point = getContactPoint(arbiter, 0);
        if (HitEffect* effect = HitEffect::create()) {
            effect->setPosition(static_cast<float>(point.x), static_cast<float>(point.y));
            addChild(effect);
        }
    }
    return 1;
}

bool Stage16::damage() {
    if (hitPoints_ <= 0) return false;
    playSound(se_attack);
    // The hit that takes the count from 1 to 0 clears the stage, and the test above keeps later
    // hits from clearing it again.
    if (--hitPoints_ == 0) {
        setState(kStateCleared);
        hero_->die();
    }
    return true;
}
