/*
 * Runs a claw game in which the hero has to be carried over a pit and let go. A tap is passed to
 * the catcher, which calls back as its arm closes, to ask whether the hero is caught, and again
 * when it releases him. The release picks between a fall to the ground, after which he can be
 * caught again, and a fall into the pit, which clears the stage. The shadow is refreshed from the
 * hero's position at the end of every update().
 */
#include "game/stages/stage27/stage27.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/sequence.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage27/ufo_catcher.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {

constexpr int kStageIndex = 26;
constexpr const char* kSheet = "lv27_obj.png";
constexpr float kFallSpeed = 400;
constexpr float kPitDepth = 480;
constexpr float kPitFallSeconds = 1.2f;
constexpr float kEaseRate = 2;
// How far above the ground the shadow fades out.
constexpr float kShadowFadeHeight = 128;

}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage27::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    upperBackground_ = engine::Sprite::create("mainbg_up4.png", {0, 0, 320, 376});
    lowerBackground_ = engine::Sprite::create("mainbg_low4.png", {0, 0, 320, 112});
    pit_ = engine::Sprite::create(kSheet, kPitRect);
    shadow_ = engine::Sprite::create(kSheet, kShadowRect);
    hero_ = engine::create<Hero>(kStageIndex);
    catcher_ = UFOCatcher::create();
    if (!upperBackground_ || !lowerBackground_ || !pit_ || !shadow_ || !hero_ || !catcher_) {
        return false;
    }
    // The upper picture covers y 104 to 480 and the lower one 0 to 112; the lower one lies in
    // front where they overlap.
    addByTopLeft(*this, upperBackground_, {0, 480}, -3);
    addByTopLeft(*this, lowerBackground_, {0, 112}, -1);

    pit_->setPosition(272, 128);
    addChild(pit_, -3);
    shadow_->setPositionY(kShadowY);
    addChild(shadow_, 0);
    hero_->setPosition(hero_->getContentSize().width / 2 + 16, kGroundY);
    addChild(hero_, 0);
    shadow_->setPositionX(hero_->getPositionX());

    catcher_->setPosition(160, 304);
    catcher_->setDelegate(this);
    addChild(catcher_, 0);
    return true;
}

void Stage27::onEnterTransitionDidFinish() {
    Game::onEnterTransitionDidFinish();
    catcher_->playLoopSound();
}

void Stage27::onExitTransitionDidStart() {
    catcher_->stopLoopSound();
    Game::onExitTransitionDidStart();
}

// --- Input: the tap that sends the claw down, or lets go ---------------------------------------

bool Stage27::onTouchBegan(engine::Touch*) {
    if (state == kStateOnGround || state == kStateInClaw) {
        catcher_->doCatchOrRelease(hero_->getPositionY());
    }
    // The touch is claimed even when the hero is falling and the tap does nothing.
    return true;
}

engine::Sprite* Stage27::ufoCatcherArmClose(float x) {
    // Null tells the catcher that it caught nothing, and the state stays as it was. A distance of
    // exactly kCatchDistance still counts as a catch.
    if (std::fabs(x - hero_->getPositionX()) > kCatchDistance) return nullptr;
    setState(kStateInClaw);
    return hero_;
}

void Stage27::ufoCatcherRelease(engine::Sprite*) {
    if (std::fabs(pit_->getPositionX() - hero_->getPositionX()) <= kPitDistance) {
        dropIntoPit();
    } else {
        dropOnGround();
    }
}

// --- The drop ---------------------------------------------------------------------------------

void Stage27::dropOnGround() {
    // The time grows with the height, so a drop of 200 points takes half a second; the easing
    // changes the pace within that time, not its length.
    const float seconds = (hero_->getPositionY() - kGroundY) / kFallSpeed;
    hero_->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveTo::create(seconds, {hero_->getPositionX(), kGroundY}),
                               kEaseRate),
        engine::CallBlock::create([this] { land(); })));
    // Unlike dropIntoPit(), this leaves the phase alone, so update() does not treat the fall as
    // one into the pit.
    setState(kStateFalling);
}

void Stage27::land() {
    const float rotation = hero_->getRotation();
    // He ends upright or flat on his side: 20 degrees becomes 0, 45 becomes 90 and -30 becomes
    // -90.
    if (std::fabs(rotation) < 30) {
        hero_->setRotation(0);
    } else {
        hero_->setRotation(rotation > 0 ? 90 : -90);
    }
    catcher_->targetTouchDown();
    setState(kStateOnGround);
}

// --- The defeat: into the pit -----------------------------------------------------------------

void Stage27::dropIntoPit() {
    // In front of the pit and the wall at -3 but behind the floor at -1, which hides him as he
    // sinks.
    reorderChild(hero_, -2);
    hero_->runAction(engine::Sequence::create(
        engine::EaseIn::create(engine::MoveBy::create(kPitFallSeconds, {0, -kPitDepth}), kEaseRate),
        engine::CallBlock::create([this] { setState(kStateCleared); })));
    setState(kStateFalling);
    nextPhase();
}

void Stage27::update(float dt) {
    // Taken once per fall, when he drops below the pit's centre: the nextPhase() at its end closes
    // the branch.
    if (state == kStateFalling && phase == kFallIntoPit &&
        hero_->getPositionY() < pit_->getPositionY()) {
        playSound(se_fall);
        const float toPit = pit_->getPositionX() - hero_->getPositionX();
        // Draws him to the middle of the pit while he falls; less than 8 points off is left as it
        // is.
        if (std::fabs(toPit) >= 8) hero_->runAction(engine::MoveBy::create(0.05f, {toPit, 0}));
        hero_->setRotation(std::fabs(hero_->getRotation()) > 90 ? 0 : 180);
        nextPhase();
    } else if (state != kStateOnGround && state != kStateInClaw && state != kStateFalling) {
        Game::update(dt);
    }
    updateShadow();
}

void Stage27::updateShadow() {
    const float y = hero_->getPositionY();
    if (y < kShadowY) {
        shadow_->setVisible(false);
        return;
    }
    // Full strength up to 25 points above kShadowY, half at 89 and none from 153 on. The clamp
    // keeps the product within 0 to 255 for the cast.
    const float strength = std::clamp(1 - (y - (kShadowY + 25)) / kShadowFadeHeight, 0.0f, 1.0f);
    shadow_->setOpacity(static_cast<uint8_t>(255 * strength));
    shadow_->setPositionX(hero_->getPositionX());
    shadow_->setVisible(true);
}
