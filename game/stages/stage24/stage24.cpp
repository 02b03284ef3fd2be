#include "game/stages/stage24/stage24.h"

#include <vector>

#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/action_move.h"
#include "engine/actions/sequence.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/physics/physics_hero24.h"
#include "game/physics/space_manager.h"
#include "game/physics/walled_box.h"
#include "game/stages/common/hero.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kSheet = "lv24_obj.png";

constexpr engine::Rect kHoleRect{40, 0, 32, 24};
constexpr engine::Point kHoleCentre{160, 188};
// Over the wall, under the floor and the falls.
constexpr int kHoleZ = -3;
constexpr int kFallingLayerZ = -2;
constexpr int kHeroLayerZ = 0;

constexpr double kConstantDt = 1.0f / 55.0f;
constexpr double kWallFriction = 1;
constexpr double kWallElasticity = 0.2f;
constexpr engine::Rect kBox{-100, -100, 420, 404};  // inner faces x 0 to 320, y 0 to 304
constexpr double kWallThickness = 100;
constexpr WalledBox kWalledBox{kConstantDt, kWallFriction, kWallElasticity, kBox, kWallThickness};

// The top-left corner of each hero's picture, from the top left of the screen.
constexpr engine::Point kHeroCorners[Stage24::kHeroCount] = {
    {80, 192},  {160, 200}, {256, 200}, {16, 232},  {80, 272},
    {216, 256}, {24, 312},  {192, 328}, {264, 312}, {120, 360},
};
constexpr float kHeroHalfSize = 16;

constexpr engine::Point kFallDistance{0, -256};
constexpr float kFallSeconds = 0.5f;

constexpr double kSampleRate = 60;
constexpr double kCutoffFrequency = 5;
constexpr float kAccelerometerInterval = 1.0f / 60.0f;
}  // namespace

Stage24::Stage24() = default;

// Heroes still held (a stage that never entered a scene) are plain sprites by now; the world goes
// after them.
Stage24::~Stage24() {
    removeAllChildrenWithCleanup(true);
    manager_.reset();
}

// --- Set-up -----------------------------------------------------------------------------------

bool Stage24::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up3.png", "mainbg_low3.png");
    hole_ = engine::Sprite::create(kSheet, kHoleRect);
    if (!hole_) return false;
    hole_->setPosition(kHoleCentre);
    addChild(hole_, kHoleZ);
    addLayers();
    initPhysics();
    filter_.initWithSampleRate(kSampleRate, kCutoffFrequency);
    return heroLayer_->getChildrenCount() == kHeroCount;
}

void Stage24::addLayers() {
    fallingLayer_ = engine::create<engine::Layer>();
    addChild(fallingLayer_, kFallingLayerZ);
    heroLayer_ = engine::create<engine::Layer>();
    addChild(heroLayer_, kHeroLayerZ);
}

void Stage24::initPhysics() {
    manager_ = std::make_unique<SpaceManager>();
    if (!initWalledBox(*manager_, kWalledBox)) return;
    for (const engine::Point& corner : kHeroCorners) {
        PhysicsHero24* hero = engine::create<PhysicsHero24>(manager_.get());
        if (!hero) continue;
        hero->setPosition(corner.x + kHeroHalfSize, 480 - (corner.y + kHeroHalfSize));
        heroLayer_->addChild(hero);
    }
}

void Stage24::onEnter() {
    Game::onEnter();
    setAccelerometerEnabled(true);
    setAccelerometerInterval(kAccelerometerInterval);
}

// --- Input ------------------------------------------------------------------------------------

void Stage24::didAccelerate(const engine::Acceleration& sample) {
    filter_.addAcceleration(sample);
}

// --- Per frame --------------------------------------------------------------------------------

// The world's fixed steps start with play: nothing pushes the heroes before it, and a stage
// reached through the host's fade then steps in the same rhythm as one the game opened with.
void Stage24::update(float dt) {
    if (manager_ && state != kStateReady) manager_->step(dt);
    switch (state) {
        case kStatePlaying:
            updateGame();
            if (heroLayer_->getChildrenCount() == 0 && fallingLayer_->getChildrenCount() == 0) {
                nextState();
            }
            break;
        case kStateAllFallen:
            time += dt;
            if (time >= kAllFallenSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// Every hero is pushed by the tilt; those whose foot is over the hole fall in, several in one
// frame if they get there together. The walk goes from the last hero to the first by index, so
// a hero who falls in only shifts those already walked. The hole and the hero layer stand still
// while the heroes roll, so where they are on the screen is worked out once a frame, not once a
// hero.
void Stage24::updateGame() {
    const cpVect force = cpv(filter_.getX() * kTiltForce, filter_.getY() * kTiltForce);
    const Hole hole{engine::RectApplyAffineTransform(hole_->boundingBox(), nodeToWorldTransform()),
                    heroLayer_->nodeToWorldTransform()};
    const std::vector<engine::Node*>& heroes = heroLayer_->getChildren();
    for (size_t i = heroes.size(); i-- > 0;) {
        auto* hero = static_cast<PhysicsHero24*>(heroes[i]);
        if (hero->getBody()) {
            hero->resetForces();
            hero->applyForce(force);
        }
        if (footIsInTheHole(hero, hole)) fallIntoTheHole(hero);
    }
}

// Only the foot counts: a hero pressed against the rim stays out until his foot is over the hole.
// The hero's origin in the layer is his transform's translation; taken to the world it is the
// very sum the whole transform to the world would have given.
bool Stage24::footIsInTheHole(const engine::Node* hero, const Hole& hole) {
    const engine::AffineTransform heroToLayer = hero->nodeToParentTransform();
    const engine::Point foot =
        engine::PointApplyAffineTransform({heroToLayer.tx, heroToLayer.ty}, hole.heroLayerToWorld) +
        kFootOffset;
    return hole.box.containsPoint(foot);
}

void Stage24::fallIntoTheHole(engine::Node* hero) {
    playSound(se_fall);
    if (Hero* falling = engine::create<Hero>(kStageIndex)) {
        falling->setPosition(hole_->getPosition());
        fallingLayer_->addChild(falling);
        falling->runAction(engine::Sequence::create(
            engine::MoveBy::create(kFallSeconds, kFallDistance), engine::RemoveSelf::create()));
    }
    // Its body leaves the world with it.
    hero->removeFromParentAndCleanup(true);
}

// --- Leaving ----------------------------------------------------------------------------------

// The heroes leave while the world still exists, which frees their bodies; the frame and any open
// dialog go with them, so the base's own exit work follows.
void Stage24::onExit() {
    setAccelerometerEnabled(false);
    removeAllChildrenWithCleanup(true);
    Game::onExit();
}
