/*
 * Turns one touch into a chain of timed steps that ends with the hero crushed. Input, actions and
 * the per-frame update meet in the phase counter: the cut moves it on once, the press does so
 * again when it has landed, and the update answers by flattening the hero, whose own action makes
 * the last step before the stage is cleared. Each hand-over counts on a single step, so an extra
 * one would skip part of the defeat.
 */
#include "game/stages/stage12/stage12.h"

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/flatten.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage12/twinkle_object12.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
// Counted from zero, so stage 12 has index 11.
constexpr int kStageIndex = 11;
constexpr const char* kSheet = "lv12_obj.png";

constexpr int kBackgroundLayerZ = 0;
constexpr engine::Point kHeroTopLeft{120, 224};
constexpr int kHeroZ = 1;
constexpr engine::Rect kRopeRect{496, 0, 16, 328};
constexpr engine::Point kRopeTop{268, 480};
constexpr engine::Rect kRopeEndRect{496, 328, 16, 24};
// The rope picture is 328 points tall and hangs from 480, so it ends at 480 - 328 = 152, where the
// top of this piece joins it.
constexpr engine::Point kRopeEndTop{268, 152};
constexpr int kRopeZ = 2;
constexpr engine::Rect kPressRect{128, 0, 112, 208};
// Hung above the top edge: only its lower 168 points show.
constexpr engine::Point kPressTop{160, 520};
constexpr int kPressZ = 3;
constexpr engine::Point kTwinklePosition{16, 208};
constexpr int kTwinkleZ = 0;

// The rope is pulled up and the press drops at this speed, in points per second.
constexpr float kPullSpeed = 960;
// The press drops 520 - 392 = 128 points, which takes about 0.13 seconds at 960 points per second.
constexpr float kPressLandingTop = 392;
constexpr float kFallSoundDelay = 0.2f;
constexpr float kDropDelay = 0.1f;
constexpr float kDropEaseRate = 2.5f;
constexpr float kSettleDelay = 0.1f;
constexpr float kFlattenSeconds = 0.2f;
constexpr float kFlatWait = 1.0f / 3;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage12::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    // The backgrounds get a layer of their own so that the shake can move them while the hero, the
    // rope and the press, children of the stage itself, stay still.
    backgroundLayer_ = engine::create<engine::Layer>();
    if (!backgroundLayer_) return false;
    addBackgrounds(backgroundLayer_, "mainbg_up2.png", "mainbg_low2.png");
    addChild(backgroundLayer_, kBackgroundLayerZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    rope_ = engine::Sprite::create(kSheet, kRopeRect);
    if (!rope_) return false;
    rope_->setAnchorPoint({0.5f, 1});
    rope_->setPosition(kRopeTop);
    addChild(rope_, kRopeZ);
    // This piece stays behind when the rope is pulled up. It is optional: init goes on without it.
    if (engine::Sprite* ropeEnd = engine::Sprite::create(kSheet, kRopeEndRect)) {
        ropeEnd->setAnchorPoint({0.5f, 1});
        ropeEnd->setPosition(kRopeEndTop);
        addChild(ropeEnd, kRopeZ);
    }

    press_ = engine::Sprite::create(kSheet, kPressRect);
    if (!press_) return false;
    press_->setAnchorPoint({0.5f, 1});
    press_->setPosition(kPressTop);
    addChild(press_, kPressZ);

    if (TwinkleObject12* twinkle = TwinkleObject12::create()) {
        twinkle->setPosition(kTwinklePosition);
        addChild(twinkle, kTwinkleZ);
    }
    return true;
}

// --- Input ------------------------------------------------------------------------------------

bool Stage12::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying || phase != kPhaseRopeIntact) return false;
    cutIfOnTheRope(touch);
    // Claimed even when nothing was cut, so that a finger put down beside the rope still reports
    // its moves and can slide onto it.
    return true;
}

void Stage12::onTouchMoved(engine::Touch* touch) {
    cutIfOnTheRope(touch);
}

void Stage12::cutIfOnTheRope(engine::Touch* touch) {
    // The finger that cut the rope may go on moving; this test keeps it from cutting a second
    // time.
    if (state != kStatePlaying || phase != kPhaseRopeIntact) return;
    if (!touchUsesItem(touch, kCuttingItem, rope_)) return;
    cutRopeAndFallPressMachine();
    nextPhase();
}

void Stage12::cutRopeAndFallPressMachine() {
    playSound(se_pit);
    const engine::Point& ropeAt = rope_->getPosition();
    // The rope hangs by its top at 480, so the target is 960: 480 points in 0.5 seconds, which
    // lifts its lower end to 632, above the top edge.
    const engine::Point ropeTarget{ropeAt.x, 2 * ropeAt.y};
    rope_->runAction(
        engine::MoveTo::create(engine::ccpDistance(ropeAt, ropeTarget) / kPullSpeed, ropeTarget));

    const engine::Point& pressAt = press_->getPosition();
    const engine::Point pressTarget{pressAt.x, kPressLandingTop};
    auto* drop =
        engine::MoveTo::create(engine::ccpDistance(pressAt, pressTarget) / kPullSpeed, pressTarget);
    // The phase step comes last, so the hero is flattened only after the press has landed and the
    // shake has begun.
    press_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kFallSoundDelay),
        engine::CallBlock::create([] { playSound(se_fall); }),
        engine::DelayTime::create(kDropDelay), engine::EaseIn::create(drop, kDropEaseRate),
        engine::DelayTime::create(kSettleDelay), engine::CallBlock::create([this] {
            playSound(se_rock);
            shake_.start();
        }),
        createNextPhaseAction()));
}

// --- Per frame --------------------------------------------------------------------------------

void Stage12::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseImpact:
            // Leaving the impact phase in the same frame makes the flattening start once and not
            // again on the next frame.
            flattenHero();
            nextPhase();
            break;
        case kPhaseFlat:
            setState(kStateCleared);
            break;
        default:
            break;
    }
    updateShakeBG(dt);
}

void Stage12::updateShakeBG(float dt) {
    shake_.update(dt, backgroundLayer_);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage12::flattenHero() {
    hero_->runAction(createFlattenAction(kFlattenSeconds, kFlatWait, createNextPhaseAction()));
}
