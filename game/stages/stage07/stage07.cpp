/*
 * Leads from a dragged bolt to a lever and on to a falling weight, each step open only in its own
 * phase. Touch handlers move the bolt and free the lever, and the lever's callback starts the
 * weight. The weight's action and the flattening action then move the phase on by themselves,
 * while update() reacts to the impact and to the end. The backgrounds sit in a layer of their own,
 * so the shake moves them and leaves the bolt, lever, hero and weight still.
 */
#include "game/stages/stage07/stage07.h"

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/layer.h"
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/flatten.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 6;
constexpr const char* kSheet = "lv07_obj.png";

constexpr int kBackgroundLayerZ = 0;
// The bolt and the lever are both 32 wide. Centred at x 72 the bolt spans 56 to 88, just the
// lever's width from its corner at 56; at x 40 it spans 24 to 56 and uncovers the lever.
constexpr engine::Rect kBoltRect{64, 0, 32, 48};
constexpr float kBoltY = 120;
constexpr int kBoltZ = 2;
constexpr engine::Rect kLeverUpRect{104, 0, 32, 25};
constexpr engine::Rect kLeverDownRect{144, 0, 32, 25};
// The lever's top-left corner, hidden behind the locked bolt.
constexpr engine::Point kLeverCorner{56, 121};
constexpr int kLeverMenuZ = 0;
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 2;

constexpr engine::Rect kWeightRect{0, 72, 128, 136};
constexpr engine::Point kWeightStart{164, 680};
constexpr engine::Point kWeightLanded{164, 256};
// In front of the princess it lands on; its shadow stays behind her on the floor.
constexpr int kWeightZ = 3;
constexpr float kWeightFallSpeed = 960;
constexpr float kWeightDropDelay = 0.25f;
constexpr float kWeightEaseRate = 2.5f;
constexpr float kImpactPause = 1.0f / 12.0f;
constexpr engine::Rect kShadowRect{0, 216, 128, 32};
constexpr engine::Point kShadowPosition{160, 192};
constexpr int kShadowZ = 1;
constexpr float kShadowStartScale = 0.1f;

constexpr float kFlattenSeconds = 0.2f;
constexpr float kFlattenedPause = 1.0f / 3.0f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage7::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    // Fingers arrive as separate touches, which lets the handlers follow the one that holds the
    // bolt.
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    backgroundLayer_ = engine::create<engine::Layer>();
    if (!backgroundLayer_) return false;
    addBackgrounds(backgroundLayer_, "mainbg_up1.png", "mainbg_low1.png");
    addChild(backgroundLayer_, kBackgroundLayerZ);

    bolt_ = engine::Sprite::create(kSheet, kBoltRect);
    if (!bolt_) return false;
    bolt_->setPosition(kBoltLockedX, kBoltY);
    addChild(bolt_, kBoltZ);

    initLever();
    // initLever() returns nothing, so a failure shows only as a null lever_.
    if (!lever_) return false;

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    // Scaling works about the anchor, so with the anchor at his feet they stay on the floor if he
    // is squashed.
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    return true;
}

void Stage7::initLever() {
    // The same picture serves as normal and pressed image, so the lever changes its look only when
    // it toggles.
    auto picture = [](const engine::Rect& rect) {
        return engine::MenuItemSprite::create(engine::Sprite::create(kSheet, rect),
                                              engine::Sprite::create(kSheet, rect));
    };
    lever_ = engine::MenuItemToggle::create(this, menu_selector(Stage7::switchDown),
                                            {picture(kLeverUpRect), picture(kLeverDownRect)});
    if (!lever_) return;
    placeByTopLeft(*lever_, kLeverCorner);
    // Stays disabled until onTouchMoved() has the bolt fully open; switchDown() disables it again
    // after one pull.
    lever_->setEnabled(false);
    engine::Menu* menu = engine::Menu::createWithItem(lever_);
    menu->setPosition(engine::PointZero);
    addChild(menu, kLeverMenuZ);
}

// --- Input ------------------------------------------------------------------------------------

bool Stage7::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying || phase != kPhaseBoltLocked) return false;
    // A second finger on the bolt takes over the drag. The first one then no longer moves it, and
    // lifting that first finger does not end the new drag.
    if (NodeHelper::touchInNode(bolt_, touch)) boltTouch_ = touch;
    return true;
}

// The bolt only slides sideways, and never to the right of where it locks.
void Stage7::onTouchMoved(engine::Touch* touch) {
    if (state != kStatePlaying || phase != kPhaseBoltLocked || touch != boltTouch_) return;
    // The bolt's centre goes straight to the finger's x. At 55 it moves to 55; at 35 it stops at
    // 40 and frees the lever; at 90 it stays where it was, which need not be the locked end.
    float x = touch->getLocation().x;
    if (x > kBoltLockedX) {
        x = bolt_->getPositionX();
    } else if (x <= kBoltOpenX) {
        lever_->setEnabled(true);
        nextPhase();
        x = kBoltOpenX;
    }
    bolt_->setPosition(x, bolt_->getPositionY());
}

// A finger that let go of the bolt no longer drags it, whatever touch comes next.
void Stage7::onTouchEnded(engine::Touch* touch) {
    // Done in every phase, so the held touch is released even when the finger lifts after the bolt
    // has opened.
    forgetBoltTouch(touch);
}

void Stage7::onTouchCancelled(engine::Touch* touch) {
    forgetBoltTouch(touch);
}

void Stage7::forgetBoltTouch(engine::Touch* touch) {
    if (touch == boltTouch_) boltTouch_ = nullptr;
}

void Stage7::switchDown(engine::Ref*) {
    if (state != kStatePlaying || phase != kPhaseLeverFree) return;
    playSound(se_button);
    lever_->setEnabled(false);
    dropWeight();
    nextPhase();
}

// --- Per frame --------------------------------------------------------------------------------

void Stage7::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseImpact:
            flattenHero();
            nextPhase();
            // Started before updateShakeBG() below, so the shake gets its first step in the frame
            // of the impact.
            shake_.start();
            break;
        case kPhaseFlattened:
            setState(kStateCleared);
            break;
        default:
            break;
    }
    // Runs only while the stage is being played. The shake's 0.3 s fit into the 0.2 s of
    // flattening and the 1/3 s pause that come before the clear.
    updateShakeBG(dt);
}

void Stage7::updateShakeBG(float dt) {
    shake_.update(dt, backgroundLayer_);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage7::dropWeight() {
    // From y 680 to 256 is 424 points, so the fall takes 424 / 960 = 0.44 s. With the delay before
    // it and the pause after it, the impact phase comes about 0.78 s after the pull.
    const float fallSeconds = engine::ccpDistance(kWeightStart, kWeightLanded) / kWeightFallSpeed;
    if (engine::Sprite* weight = engine::Sprite::create(kSheet, kWeightRect)) {
        weight->setPosition(kWeightStart);
        addChild(weight, kWeightZ);
        weight->runAction(engine::Sequence::create(
            engine::DelayTime::create(kWeightDropDelay),
            engine::CallBlock::create([] { playSound(se_fall); }),
            engine::EaseIn::create(engine::MoveTo::create(fallSeconds, kWeightLanded),
                                   kWeightEaseRate),
            engine::CallBlock::create([] { playSound(se_rock); }),
            engine::DelayTime::create(kImpactPause), createNextPhaseAction()));
    }
    if (engine::Sprite* shadow = engine::Sprite::create(kSheet, kShadowRect)) {
        shadow->setPosition(kShadowPosition);
        shadow->setScale(kShadowStartScale);
        addChild(shadow, kShadowZ);
        // Begins at the pull, without the weight's delay.
        shadow->runAction(engine::ScaleTo::create(fallSeconds, 1));
    }
}

void Stage7::flattenHero() {
    // The closing action moves the stage to the flattened phase, where update() clears it.
    hero_->runAction(
        createFlattenAction(kFlattenSeconds, kFlattenedPause, createNextPhaseAction()));
}
