/*
 * Lets the player roll a rock by tilting the device until it rests on a switch, which brings a
 * boulder down on the hero. Accelerometer samples go into filter_, and update turns the filtered
 * values into a force on the rock's body in a walled physics world. Holding the switch long enough
 * moves to kStateBoulder, where the world stands still and phases drop and shatter the boulder;
 * actions end the waiting phases between them. The rock's body belongs to the world in manager_,
 * so the rock has to go first, both on leaving and on destruction.
 */
#include "game/stages/stage35/stage35.h"

#include <cmath>

#include "engine/actions/action_fade.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/physics/physics_rock35.h"
#include "game/physics/space_manager.h"
#include "game/physics/walled_box.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/mersenne_twister.h"
#include "game/util/play_sound.h"
#include "game/util/random48.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kSheet = "lv35_obj.png";

constexpr engine::Rect kSwitchRect{200, 72, 32, 32};
constexpr engine::Point kSwitchCorner{40, 136};
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 1;
constexpr engine::Rect kBoulderRect{0, 72, 152, 152};
constexpr engine::Point kBoulderStart{160, 556};  // above the screen
constexpr engine::Point kBoulderTopLeft{84, 160};
constexpr int kBoulderZ = 3;
constexpr engine::Rect kCrackRect{64, 0, 192, 56};
constexpr engine::Point kCrackCentre{160, 180};
constexpr engine::Rect kFragmentRect{160, 72, 32, 32};
// A fragment jumps 38 to 114 points aside, from 32 up to 16 down, 48 to 72 points high.
constexpr float kFragmentMinAside = 38;
constexpr float kFragmentAsideRange = 76;
constexpr float kFragmentMaxRise = 32;
constexpr float kFragmentRiseRange = 48;
constexpr float kFragmentMinHeight = 48;
constexpr float kFragmentHeightRange = 24;
constexpr float kFragmentMinScale = 0.8f;
constexpr float kFragmentScaleRange = 0.2f;
constexpr float kFragmentMinSeconds = 0.3f;
constexpr float kFragmentSecondsRange = 0.1f;
constexpr float kFragmentSecondsFactor = 0.8f;
constexpr int kFragmentBehindZ = -1;
constexpr int kFragmentInFrontZ = 1;

// In each one's own space: the rock covers the switch when the switch box lies inside the rock box.
constexpr engine::Rect kRockBoxInRock{10, 2, 54, 48};
constexpr engine::Rect kSwitchBoxInSwitch{10, 8, 12, 12};

constexpr double kConstantDt = 1.0f / 55.0f;
constexpr double kWallFriction = 0;
constexpr double kWallElasticity = 0.2f;
constexpr engine::Rect kBox{-100, -100, 420, 424};  // inner faces x 0 to 320, y 0 to 324
constexpr double kWallThickness = 100;
constexpr WalledBox kWalledBox{kConstantDt, kWallFriction, kWallElasticity, kBox, kWallThickness};
constexpr double kHeroRadius = 30;
constexpr engine::Point kRockStart{224, 288};
constexpr int kRockStartZ = 0;

constexpr float kBoulderSpeed = 960;
constexpr float kBoulderShortening = 28;
constexpr float kShatteredDelay = 1.25f;
constexpr float kClearDelay = 0.75f;

constexpr double kSampleRate = 60;
constexpr double kCutoffFrequency = 5;
constexpr float kAccelerometerInterval = 1.0f / 60.0f;

// Shared edges count as inside. The 54 by 48 rock box around the 12 by 12 switch box leaves 42
// points of play across and 36 up and down while neither is turned or scaled.
bool contains(const engine::Rect& outer, const engine::Rect& inner) {
    return outer.getMinX() <= inner.getMinX() && inner.getMaxX() <= outer.getMaxX() &&
           outer.getMinY() <= inner.getMinY() && inner.getMaxY() <= outer.getMaxY();
}
}  // namespace

Stage35::Stage35() = default;

// A rock still held (a stage that never entered a scene) is a plain sprite by now; the world goes
// after it.
Stage35::~Stage35() {
    // Without this order manager_ would be destroyed first, since a class's members go before its
    // base class and the children that the base holds.
    removeAllChildrenWithCleanup(true);
    manager_.reset();
}

// --- Set-up -----------------------------------------------------------------------------------

bool Stage35::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");
    switch_ = engine::Sprite::create(kSheet, kSwitchRect);
    if (!switch_) return false;
    addByTopLeft(*this, switch_, kSwitchCorner);
    addHero();
    boulder_ = engine::Sprite::create(kSheet, kBoulderRect);
    if (!hero_ || !boulder_) return false;
    boulder_->setPosition(kBoulderStart);
    addChild(boulder_, kBoulderZ);
    // Comes after the hero has been placed and checked, because the physics circle is put at his
    // position.
    initPhysics();
    filter_.initWithSampleRate(kSampleRate, kCutoffFrequency);
    return rock_ != nullptr;
}

// Turns a top-left corner measured downwards into a centre measured upwards on a 480-point screen.
// A hero 40 points high, for example, would get y = 480 - (20 + 226) = 234.
void Stage35::addHero() {
    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return;
    const engine::Size size = hero_->getContentSize();
    hero_->setPosition(size.width / 2 + kHeroTopLeft.x, 480 - (size.height / 2 + kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
}

void Stage35::initPhysics() {
    manager_ = std::make_unique<SpaceManager>();
    // Any early return here leaves rock_ null, which init reports as a failure.
    if (!initWalledBox(*manager_, kWalledBox)) return;
    // Infinite mass keeps the hero's circle in place, so the rock is turned aside by him and
    // cannot push him.
    manager_->addCircleAt(cpv(hero_->getPosition().x, hero_->getPosition().y), INFINITY,
                          kHeroRadius);
    rock_ = engine::create<PhysicsRock35>(manager_.get());
    if (!rock_) return;
    rock_->setPosition(kRockStart);
    addChild(rock_, kRockStartZ);
}

void Stage35::onEnter() {
    Game::onEnter();
    setAccelerometerEnabled(true);
    // The interval of 1/60 s matches the 60 samples per second given to the filter; change both
    // together.
    setAccelerometerInterval(kAccelerometerInterval);
}

// --- Input ------------------------------------------------------------------------------------

void Stage35::didAccelerate(const engine::Acceleration& sample) {
    filter_.addAcceleration(sample);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage35::update(float dt) {
    switch (state) {
        case kStatePlaying:
            // The world runs only while the rock can still be rolled: it freezes under the boulder.
            if (manager_) manager_->step(dt);
            // The forces set in here act on the world in the next frame's step, as this frame's
            // step is already done.
            updateGame(dt);
            break;
        case kStateBoulder:
            updateBoulder();
            break;
        default:
            Game::update(dt);
            break;
    }
    // Runs in every state, so the drawing order also holds while the boulder falls and after.
    placeRockAroundTheHero();
}

// Rolling onto the switch sounds it; the hold time counts only while the rock covers it without
// a break.
void Stage35::updateGame(float dt) {
    // Clearing first leaves just the current tilt on the rock; otherwise each frame's force would
    // add to those before it.
    rock_->resetForces();
    rock_->applyForce(cpv(filter_.getX() * kTiltForce, filter_.getY() * kTiltForce));
    if (!contains(rockBox(), switchBox())) {
        holdTime_ = 0;
        return;
    }
    // A hold time of zero marks the first covered frame, so the sound plays once per visit.
    // Rolling off resets the time, and the next visit sounds again.
    if (holdTime_ == 0) playSound(se_button);
    holdTime_ += dt;
    if (holdTime_ > kHoldSeconds) setState(kStateBoulder);
}

// Both boxes are brought into world coordinates so they can be compared. For a turned node the
// result is the upright box around the turned one, which is larger.
engine::Rect Stage35::rockBox() const {
    return engine::RectApplyAffineTransform(kRockBoxInRock, rock_->nodeToWorldTransform());
}

engine::Rect Stage35::switchBox() const {
    return engine::RectApplyAffineTransform(kSwitchBoxInSwitch, switch_->nodeToWorldTransform());
}

// Dropping and shattering each step on at once to a phase without a case here, so they run once.
// The action each one started calls for the next phase when it ends.
void Stage35::updateBoulder() {
    switch (phase) {
        case kPhaseDropBoulder:
            dropBoulder();
            nextPhase();
            break;
        case kPhaseShatter:
            shatterBoulder();
            nextPhase();
            break;
        case kPhaseShattered:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

void Stage35::placeRockAroundTheHero() {
    const float rockTop = rock_->getPosition().y + rock_->getContentSize().height / 2;
    const float heroTop = hero_->getPosition().y + hero_->getContentSize().height / 2;
    // The one whose top edge is higher counts as farther away and is drawn behind. The child is
    // reordered only when its z changes.
    const int z = rockTop > heroTop ? kRockBehindZ : kRockInFrontZ;
    if (rock_->getZOrder() != z) reorderChild(rock_, z);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage35::dropBoulder() {
    playSound(se_fall);
    const engine::Size size = boulder_->getContentSize();
    const engine::Point target{size.width / 2 + kBoulderTopLeft.x,
                               480 - (size.height / 2 + kBoulderTopLeft.y)};
    // The boulder is 152 points high, so it falls from y 556 to 480 - (76 + 160) = 244, a way of
    // 312 points. (312 - 28) / 960 gives about 0.296 s.
    const float seconds =
        (engine::ccpDistance(boulder_->getPosition(), target) - kBoulderShortening) / kBoulderSpeed;
    boulder_->runAction(
        engine::Sequence::create(engine::MoveTo::create(seconds, target), createNextPhaseAction()));
    if (engine::Sprite* crack = engine::Sprite::create(kSheet, kCrackRect)) {
        crack->setPosition(kCrackCentre);
        crack->setOpacity(0);
        addChild(crack);
        // The crack fades in over the same time as the fall, so it is fully visible when the
        // boulder lands.
        crack->runAction(engine::FadeIn::create(seconds));
    }
}

void Stage35::shatterBoulder() {
    playSound(se_rock);
    addRockFragment();
    // The hero's sound comes 1.25 s after the burst and the next phase 0.75 s later, 2 s in all.
    // The sequence runs on the stage itself, apart from the boulder and its fragments.
    runAction(engine::Sequence::create(engine::DelayTime::create(kShatteredDelay),
                                       engine::CallBlock::create([] { playSound(se_hero_down); }),
                                       engine::DelayTime::create(kClearDelay),
                                       createNextPhaseAction()));
}

// The fragments burst from the middle of the boulder's lower edge; those landing higher than they
// started are drawn behind it.
void Stage35::addRockFragment() {
    // Fragments are children of the boulder, so this point and the z values are relative to it: a
    // negative z lies behind its picture, a positive one in front.
    const engine::Point start{boulder_->getContentSize().width / 2, 0};
    for (int i = 0; i < kFragmentCount; ++i) {
        engine::Sprite* fragment = engine::Sprite::create(kSheet, kFragmentRect);
        if (!fragment) return;
        engine::Point offset{uniform48() * kFragmentAsideRange + kFragmentMinAside,
                             kFragmentMaxRise - uniform48() * kFragmentRiseRange};
        // The distance aside is drawn as positive; this sends odd draws to the left.
        if (MT_rand() % 2 == 1) offset.x = -offset.x;
        const float scale = uniform48() * kFragmentScaleRange + kFragmentMinScale;
        const float height = uniform48() * kFragmentHeightRange + kFragmentMinHeight;
        // Smaller fragments land sooner: with a draw of 0.5 and scale 0.9 the jump takes 0.35 *
        // 0.8 * 0.9 = 0.252 s. Over all draws it stays between about 0.19 and 0.32 s.
        const float seconds = (uniform48() * kFragmentSecondsRange + kFragmentMinSeconds) *
                              kFragmentSecondsFactor * scale;
        fragment->setScale(scale);
        fragment->setPosition(start);
        fragment->setRotation(static_cast<float>(MT_rand() % 360));
        boulder_->addChild(fragment, offset.y > 0 ? kFragmentBehindZ : kFragmentInFrontZ);
        fragment->runAction(engine::JumpBy::create(seconds, offset, height, 1));
    }
}

// --- Leaving ----------------------------------------------------------------------------------

// The rock leaves while the world still exists, which frees its body; the frame and any open
// dialog go with it, so the base's own exit work follows.
void Stage35::onExit() {
    setAccelerometerEnabled(false);
    // Leaves the stage without the children that init built, so it cannot be entered again and
    // played on; a new stage has to be made.
    removeAllChildrenWithCleanup(true);
    Game::onExit();
}
