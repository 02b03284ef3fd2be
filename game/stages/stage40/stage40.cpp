/*
 * Runs a ball-and-bar game against a wall of heroes. The first touch while aiming launches a ball
 * and moves the phase on; after that, touches only steer the bar. Each frame in play judges the
 * field, moves the bar and then the balls, which are tested against boxes measured before the
 * first of them moves. An empty hero layer wins; an empty ball batch leads to a retry, which
 * rebuilds the contents of container_ behind a black fade.
 */
#include "game/stages/stage40/stage40.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_fade.h"
#include "engine/actions/sequence.h"
#include "engine/input/touch.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/effects/hit_effect.h"
#include "game/stages/stage40/ball.h"
#include "game/stages/stage40/big_hero.h"
#include "game/stages/stage40/bounce.h"
#include "game/stages/stage40/hero_wall.h"
#include "game/stages/stage40/sheet.h"
#include "game/stages/stage40/small_hero.h"
#include "game/util/mersenne_twister.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

using stage40::Ball;
using stage40::BigHero;
using stage40::HeroBase;
using stage40::HeroWall;
using stage40::SmallHero;

namespace {
constexpr int kStageIndex = 39;
constexpr const char* kBackground = "mainbg_lv40.png";
constexpr engine::Rect kBackgroundRect{0, 0, 320, 480};
constexpr int kBackgroundZ = -3;
constexpr int kFadeLayerZ = 300;

constexpr engine::Point kBigHeroPosition{160, 340};
constexpr float kSmallHeroTopRowY = 288;
constexpr float kSmallHeroFirstColumnX = 16;
constexpr float kSmallHeroSpacing = 32;

constexpr engine::Rect kBarRect{232, 0, 64, 16};
// The resting ball sits centred on the bar, 4 points above its top edge.
constexpr engine::Point kRestingBallOnBar{32, 20};
// The first ball starts just clear of the bar: half the bar's height and a point above its centre.
constexpr float kLaunchRise = kBarRect.size.height * 0.5f + 1;

}  // namespace

Stage40::Stage40() = default;
Stage40::~Stage40() = default;

engine::Layer* Stage40::getHeroLayer() const {
    return heroLayer_;
}

// --- Set-up -----------------------------------------------------------------------------------

bool Stage40::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    // Nothing in this stage takes an item.
    if (getItemMenu()) getItemMenu()->setVisible(false);
    if (getItemHighlight()) getItemHighlight()->setVisible(false);

    upperBackground_ = engine::Sprite::create(kBackground, kBackgroundRect);
    if (upperBackground_) {
        upperBackground_->setAnchorPoint({0, 0});
        addChild(upperBackground_, kBackgroundZ);
    }

    // A child of the stage, not of container_, so resetStage leaves it in place and it can cover
    // the rebuilding.
    fadeLayer_ = engine::create<engine::LayerColor>(engine::Color4B{0, 0, 0, 0});
    if (!fadeLayer_) return false;
    fadeLayer_->setAnchorPoint({0, 0});
    addChild(fadeLayer_, kFadeLayerZ);

    resetStage();
    return ballBatch_ && heroLayer_ && bar_;
}

// Serves both the first set-up and a retry. Emptying container_ takes away the old batch, heroes,
// bar and effects together, so the members that pointed at them are cleared or replaced here
// before anything reads them.
void Stage40::resetStage() {
    if (container_) {
        container_->removeAllChildren();
    } else {
        container_ = engine::create<engine::Layer>();
        if (!container_) return;
        addChild(container_, 0);
    }
    bigHero_ = nullptr;
    restingBall_ = nullptr;
    bar_ = nullptr;
    splitBalls_.clear();

    ballBatch_ = engine::SpriteBatchNode::create(stage40::kSheet, kBallCapacity);
    if (ballBatch_) container_->addChild(ballBatch_);
    heroLayer_ = engine::create<HeroWall>();
    if (heroLayer_) container_->addChild(heroLayer_);
    buildHeroes();
    buildBar();
}

void Stage40::buildHeroes() {
    if (!heroLayer_) return;
    bigHero_ = BigHero::create();
    if (bigHero_) {
        bigHero_->setPosition(kBigHeroPosition);
        heroLayer_->addChild(bigHero_, 0, kBigHeroTag);
    }
    for (int index = 0; index < SmallHero::kCount; ++index) {
        SmallHero* hero = engine::create<SmallHero>(index);
        if (!hero) continue;
        // Index 23 stands in row 2, column 3: x is 16 + 32 * 3 = 112 and y is 288 - 32 * 2 = 224.
        const int row = index / SmallHero::kColumns;
        const int column = index % SmallHero::kColumns;
        hero->setPosition(kSmallHeroFirstColumnX + kSmallHeroSpacing * static_cast<float>(column),
                          kSmallHeroTopRowY - kSmallHeroSpacing * static_cast<float>(row));
        heroLayer_->addChild(hero, 0, index);
    }
}

void Stage40::buildBar() {
    bar_ = engine::Sprite::create(stage40::kSheet, kBarRect);
    if (!bar_) return;
    bar_->setPosition(kFieldWidth / 2, kBarY);
    bar_->setTag(kBarResting);
    container_->addChild(bar_);
    // Only a picture: as a child of the bar it rides along while the player aims, and as it is not
    // in ballBatch_, updateBall does not move it.
    restingBall_ = engine::Sprite::create(stage40::kSheet, Ball::kRect);
    if (restingBall_) {
        restingBall_->setPosition(kRestingBallOnBar);
        bar_->addChild(restingBall_);
    }
}

// --- Input ------------------------------------------------------------------------------------

bool Stage40::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying) return false;
    if (phase == kPhaseAiming) {
        // Should no ball be created, the next updateInPlay finds the batch empty and starts a
        // retry.
        shootFirstBall(touch);
        nextPhase();
    }
    activeTouch_ = touch;
    return true;
}

// Nothing to do here: updateBar reads the current location from the touch it holds.
void Stage40::onTouchMoved(engine::Touch*) {}

// Another finger may have taken over the bar since this one went down; only the steering finger
// lets it go.
void Stage40::onTouchEnded(engine::Touch* touch) {
    if (touch == activeTouch_.get()) activeTouch_ = nullptr;
}

void Stage40::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

void Stage40::shootFirstBall(engine::Touch* touch) {
    if (!bar_ || !ballBatch_) return;
    const engine::Point from = bar_->getPosition();
    const engine::Point dir = stage40::launchDirection(from, touch->getStartLocation());
    Ball* ball = engine::create<Ball>(from + engine::Point{0, kLaunchRise}, dir, kFirstBallSpeed);
    if (ball) {
        ball->setBallSplitable(true);
        ballBatch_->addChild(ball);
    }
    if (restingBall_) {
        restingBall_->removeFromParent();
        restingBall_ = nullptr;
    }
}

// --- Per frame --------------------------------------------------------------------------------

void Stage40::update(float dt) {
    switch (state) {
        case kStatePlaying:
            if (phase == kPhaseAiming) {
                updateBar(dt);
            } else {
                updateInPlay(dt);
            }
            break;
        case kStateRetry:
            updateRetry(dt);
            break;
        case kStateAllDown:
            setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
    // The balls move in every state, after the state's own work, so a win or a loss is judged on
    // what the frame before left.
    updateBall(dt);
}

void Stage40::updateInPlay(float dt) {
    // Heroes are counted before balls: when the last of both go in the same frame, it is a win.
    if (heroLayer_->getChildrenCount() == 0) {
        playSound(se_hero_down);
        setState(kStateAllDown);
    } else if (ballBatch_->getChildrenCount() == 0) {
        setState(kStateRetry);
    } else {
        updateBar(dt);
    }
}

// A resting bar ignores a finger within kBarDeadZone. Once it chases, it goes on until it reaches
// the finger, even inside that zone, so it ends up under the finger and then ignores small
// movements.
void Stage40::updateBar(float dt) {
    if (!activeTouch_ || !bar_) return;
    const float target = activeTouch_->getLocation().x;
    const float x = bar_->getPositionX();
    const bool wasChasing = bar_->getTag() == kBarChasing;
    if (!wasChasing) {
        if (std::abs(target - x) <= kBarDeadZone) return;
        bar_->setTag(kBarChasing);
    }
    const float step = kBarSpeed * dt;
    // The bar does not overshoot: with a step of 5, a bar at 100 goes to 103 for a finger at 103,
    // but to 105 for one at 120.
    const bool reached = std::abs(target - x) <= step;
    float next = reached ? target : x + std::copysign(step, target - x);
    const float halfWidth = bar_->getContentSize().width / 2;
    // A finger nearer the edge than half the bar cannot be reached, so arriving at the edge ends a
    // chase too. The frame that starts a chase does not end it.
    const bool atEdge = next <= halfWidth || next >= kFieldWidth - halfWidth;
    next = std::clamp(next, halfWidth, kFieldWidth - halfWidth);
    bar_->setPositionX(next);
    if (wasChasing && (reached || atEdge)) bar_->setTag(kBarResting);
}

// The walk goes from the last ball to the first by index, so a ball that leaves play only
// shifts those already walked; balls split off meanwhile wait in splitBalls_.
void Stage40::updateBall(float dt) {
    if (!ballBatch_) return;
    measureField();
    for (int i = ballBatch_->getChildrenCount() - 1; i >= 0; --i) {
        moveBall(static_cast<Ball*>(ballBatch_->getChildren()[i]), dt);
    }
    // The new balls join after the walk, so they first move in the next frame; while the big hero
    // stands, speedUpBalls then gives them the same speed as the others.
    addSplitBalls();
    speedUpBalls();
}

void Stage40::moveBall(Ball* ball, float dt) {
    const engine::Point from = ball->getPosition();
    if (from.y < kBallBatchFloor) {
        ball->removeFromParent();
        return;
    }
    engine::Point dir = ball->getBallDir();
    engine::Point p = from + dir * (ball->getBallSpeed() * dt);
    for (int walls = stage40::bounceOffWalls(p, dir); walls > 0; --walls) playSound(se_bound);
    // The steps share p and dir: the heroes see the ball as the walls left it, and the bar sees it
    // as the heroes left it, while from stays the start of the move.
    hitHeroes(ball, from, p, dir);
    hitBar(ball, from, p, dir);
    ball->setBallDir(engine::ccpNormalize(dir));
    ball->setPosition(p);
    ball->setBallPrevPos(p);
}

void Stage40::measureField() {
    if (heroLayer_) heroLayer_->settle();
    if (bar_) barBox_ = bar_->boundingBox();
}

// A hero destroyed by an earlier hit stays in the walk as null.
void Stage40::hitHeroes(Ball* ball, engine::Point from, engine::Point& p, engine::Point& dir) {
    if (!heroLayer_ || !heroLayer_->mayHit(p)) return;
    const std::vector<HeroWall::Entry>& wall = heroLayer_->entries();
    for (auto entry = wall.rbegin(); entry != wall.rend(); ++entry) {
        HeroBase* hero = entry->hero;
        if (!hero || !entry->box.containsPoint(p)) continue;
        // A bounce moves p out of the box just hit, so the entries that follow are tested against
        // the new place, and one move can hit more than one hero.
        if (!stage40::bounceOffBox(entry->box, from, p, dir).any()) continue;
        playSound(se_hit_hero);
        playSound(se_bound);
        if (!hero->damage(1)) {
            // Removing the hero nulls this entry through childRemoved and does not erase it, so
            // the iterator stays valid.
            destroyHero(hero);
        } else if (hero->isBig() && ball->getBallSplitable()) {
            splitBall(ball, p, dir);
        }
    }
}

void Stage40::hitBar(Ball* ball, engine::Point from, engine::Point& p, engine::Point& dir) {
    if (!bar_ || !barBox_.containsPoint(p)) return;
    const stage40::BoxHit hit = stage40::bounceOffBox(barBox_, from, p, dir);
    for (int side = hit.sides(); side > 0; --side) playSound(se_hit_bar);
    if (!hit.any()) return;
    // A hit on any side lets the ball split again; only a hit on top replaces the turned direction
    // with an aimed one.
    ball->setBallSplitable(true);
    if (hit.top) {
        dir = stage40::directionOffBar(p.x, bar_->getPositionX(), bar_->getContentSize().width);
    }
}

// The copy starts behind the ball, inside the big hero, and comes out through him unhurt: a
// ball that starts a move inside a box does not hit it.
void Stage40::splitBall(Ball* ball, engine::Point& p, engine::Point dir) {
    // Both balls must touch the bar before they split again, as a new Ball starts with splitable_
    // false.
    ball->setBallSplitable(false);
    p += dir * kSplitLead;
    Ball* copy = engine::create<Ball>(p - dir * kSplitGap, dir, kFirstBallSpeed);
    if (copy) splitBalls_.emplace_back(copy);
}

void Stage40::addSplitBalls() {
    for (const auto& ball : splitBalls_) ballBatch_->addChild(ball.get());
    splitBalls_.clear();
}

// The weaker the big hero, the faster the balls; once he is gone they keep their last speed.
void Stage40::speedUpBalls() {
    if (!bigHero_) return;
    // With 66 of 99 points left, weakness is 1 - 66 / 99, a third, so each ball in the batch gets
    // kFirstBallSpeed plus a third of kFastestExtraSpeed.
    const float weakness = 1 - static_cast<float>(bigHero_->getHP()) / BigHero::kFullHP;
    const float speed = weakness * kFastestExtraSpeed + kFirstBallSpeed;
    for (engine::Node* ball : ballBatch_->getChildren())
        static_cast<Ball*>(ball)->setBallSpeed(speed);
}

void Stage40::updateRetry(float dt) {
    // Waits, darkens, rebuilds, lightens and plays again. While a fade runs the phase has no case
    // here and default idles; if it stayed at kPhaseDark, the stage would be rebuilt every frame.
    switch (phase) {
        case kPhaseWaiting:
            time += dt;
            if (time > kRetryDelay) {
                fadeLayer_->setOpacity(0);
                fadeFieldLayer(engine::FadeIn::create(kFadeSeconds));
            }
            break;
        case kPhaseDark:
            resetStage();
            fadeFieldLayer(engine::FadeOut::create(kFadeSeconds));
            break;
        case kPhaseRebuilt:
            setState(kStatePlaying);
            break;
        default:
            break;
    }
}

// The phase moves on at once, to wait, and again when the fade is over.
void Stage40::fadeFieldLayer(engine::FiniteTimeAction* fade) {
    fadeLayer_->runAction(engine::Sequence::create(fade, createNextPhaseAction()));
    nextPhase();
}

// --- The defeat -------------------------------------------------------------------------------

// The big hero goes down in a burst of seven flashes.
void Stage40::destroyHero(HeroBase* hero) {
    const engine::Point at = hero->getPosition();
    addHitEffect(at, 1);
    if (hero->isBig()) {
        for (int i = 0; i < kBigHeroBursts; ++i) {
            // Stretches a random number from 0 to 1 over -1 to 1, so 0.25 for x puts the flash
            // half of kBurstSpread to the left.
            const engine::Point offset{(MT_randf() * 2 - 1) * kBurstSpread,
                                       (MT_randf() * 2 - 1) * kBurstSpread};
            addHitEffect(at + offset, i % 2 == 0 ? 1.0f : 2.0f);
        }
        bigHero_ = nullptr;
    }
    hero->removeFromParent();
}

void Stage40::addHitEffect(engine::Point position, float scale) {
    HitEffect* effect = HitEffect::create();
    if (!effect) return;
    effect->setPosition(position);
    effect->setScale(scale);
    // Goes into container_ and not the hero layer, because settle() casts each child of that layer
    // to HeroBase and updateInPlay waits for the layer to be empty.
    container_->addChild(effect);
}
