/*
 * Plays the stage as a chain of phases that update() moves on by at most one per frame. The two
 * timed waits, the rock's fall and the pause after the crash, end through createNextPhaseAction()
 * at the close of their actions, and update() does the work that falls between them. Accelerometer
 * samples go into filter_, which is read only while the rock still hangs. The later steps use
 * rock_ as it is, so init() must have succeeded first.
 */
#include "game/stages/stage05/stage05.h"

#include <cmath>

#include "engine/actions/action_fade.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/mersenne_twister.h"
#include "game/util/play_sound.h"
#include "game/util/random48.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 4;
constexpr const char* kSheet = "lv05_obj.png";

constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 0;
constexpr engine::Rect kRockRect{0, 72, 152, 152};
// Hanging entirely above the top of the screen.
constexpr engine::Point kRockStart{160, 556};
constexpr engine::Point kRockTopLeftLanded{84, 160};
constexpr int kRockZ = 2;
constexpr engine::Rect kShadowRect{64, 0, 192, 56};
constexpr engine::Point kShadowPosition{160, 180};
constexpr int kShadowZ = -1;

// The filter is set up for as many samples per second as the interval below asks of the sensor, 60
// in both, so change the two together.
constexpr double kSampleRate = 60;
constexpr double kCutoffFrequency = 5;
constexpr float kAccelerometerInterval = 1.0f / 60.0f;

// The fall is timed a little shorter than its way, at this speed.
constexpr float kFallSpeed = 960;
constexpr float kFallShortening = 28;
constexpr float kHeroDownDelay = 1.25f;
constexpr float kCrushedDelay = 0.75f;

constexpr engine::Rect kFragmentRect{160, 72, 32, 32};
constexpr float kFragmentMinReach = 38;
constexpr float kFragmentReachSpread = 76;
constexpr float kFragmentTopRise = 32;
constexpr float kFragmentRiseSpread = 48;
constexpr float kFragmentMinScale = 0.8f;
constexpr float kFragmentScaleSpread = 0.2f;
constexpr float kFragmentMinJump = 48;
constexpr float kFragmentJumpSpread = 24;
constexpr float kFragmentMinSeconds = 0.3f;
constexpr float kFragmentSecondsSpread = 0.1f;
constexpr float kFragmentTimeScale = 0.8f;
// Chips that fly upwards pass behind the rock, the others in front of it.
constexpr int kFragmentBehindZ = -1;
constexpr int kFragmentInFrontZ = 1;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage5::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up1.png", "mainbg_low1.png");

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    // The position is that of the anchor, so the anchor goes to his feet before he is placed.
    hero_->setAnchorPoint({0.5f, 0});
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    rock_ = engine::Sprite::create(kSheet, kRockRect);
    if (!rock_) return false;
    rock_->setPosition(kRockStart);
    addChild(rock_, kRockZ);

    filter_.initWithSampleRate(kSampleRate, kCutoffFrequency);
    return true;
}

void Stage5::onEnter() {
    Game::onEnter();
    setAccelerometerEnabled(true);
    setAccelerometerInterval(kAccelerometerInterval);
}

// --- Input ------------------------------------------------------------------------------------

void Stage5::didAccelerate(const engine::Acceleration& sample) {
    filter_.addAcceleration(sample);
}

// Each axis is judged alone and by size, not direction: -2.2 on one axis is enough, while 1.5 on
// all three is not, though together they measure about 2.6. Exactly 2.1 does not count.
bool Stage5::isShaken() const {
    return std::fabs(filter_.getX()) > kShakeThreshold ||
           std::fabs(filter_.getY()) > kShakeThreshold ||
           std::fabs(filter_.getZ()) > kShakeThreshold;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage5::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseStill:
            if (isShaken()) nextPhase();
            break;
        case kPhaseShaken:
            // This only starts the actions. The nextPhase() below enters the falling phase, and
            // the one at the end of the rock's move enters the landed phase.
            dropRock();
            nextPhase();
            break;
        case kPhaseLanded:
            crushHero();
            nextPhase();
            break;
        case kPhaseCrushed:
            setState(kStateCleared);
            break;
        // Falling and crushing wait here until their actions end them.
        default:
            break;
    }
}

void Stage5::dropRock() {
    playSound(se_fall);
    const engine::Point landed =
        positionFromTopLeft(*rock_, kRockTopLeftLanded.x, kRockTopLeftLanded.y);
    // A way of 316 points would take (316 - 28) / 960 = 0.3 s. The shadow fades in over the same
    // time, so it is complete as the rock lands.
    const float seconds =
        (engine::ccpDistance(rock_->getPosition(), landed) - kFallShortening) / kFallSpeed;
    rock_->runAction(
        engine::Sequence::create(engine::MoveTo::create(seconds, landed), createNextPhaseAction()));
    if (engine::Sprite* shadow = engine::Sprite::create(kSheet, kShadowRect)) {
        shadow->setPosition(kShadowPosition);
        shadow->setOpacity(0);
        addChild(shadow, kShadowZ);
        shadow->runAction(engine::FadeIn::create(seconds));
    }
}

// --- The defeat -------------------------------------------------------------------------------

// The hero stays where he is, under the rock: he is neither faded nor hidden.
void Stage5::crushHero() {
    playSound(se_rock);
    addRockFragment();
    // Takes 1.25 + 0.75 = 2 s in all, which leaves the chips, at most 0.4 * 0.8 = 0.32 s in the
    // air, time to finish before the stage is cleared.
    runAction(engine::Sequence::create(engine::DelayTime::create(kHeroDownDelay),
                                       engine::CallBlock::create([] { playSound(se_hero_down); }),
                                       engine::DelayTime::create(kCrushedDelay),
                                       createNextPhaseAction()));
}

void Stage5::addRockFragment() {
    // In the rock's own coordinates, because the chips become its children.
    const engine::Point bottomMiddle{rock_->getContentSize().width / 2, 0};
    for (int i = 0; i < kFragmentCount; ++i) {
        engine::Sprite* fragment = engine::Sprite::create(kSheet, kFragmentRect);
        if (!fragment) return;
        const float u = uniform48(), v = uniform48(), w = uniform48(), s = uniform48(),
                    t = uniform48();
        // For draws from 0 to 1 a chip ends 38 to 114 points to the side, and from 32 above to 16
        // below its start. With u and v both 0.5 that is {76, 8}; an odd draw then mirrors it to
        // the left.
        engine::Point offset{kFragmentReachSpread * u + kFragmentMinReach,
                             kFragmentTopRise - kFragmentRiseSpread * v};
        if (MT_rand() % 2 == 1) offset.x = -offset.x;
        const float scale = kFragmentMinScale + kFragmentScaleSpread * w;
        // Smaller chips finish sooner: s = 0.5 at scale 0.9 gives 0.35 * 0.8 * 0.9 = 0.252 s.
        const float seconds =
            (kFragmentMinSeconds + kFragmentSecondsSpread * s) * kFragmentTimeScale * scale;
        fragment->setPosition(bottomMiddle);
        fragment->setScale(scale);
        fragment->setRotation(static_cast<float>(MT_rand() % 360));
        fragment->runAction(
            engine::JumpBy::create(seconds, offset, kFragmentMinJump + kFragmentJumpSpread * t, 1));
        rock_->addChild(fragment, offset.y > 0 ? kFragmentBehindZ : kFragmentInFrontZ);
    }
}

// --- Leaving ----------------------------------------------------------------------------------

void Stage5::onExit() {
    // Undoes onEnter() in reverse, switching the sensor off before the base class leaves.
    setAccelerometerEnabled(false);
    Game::onExit();
}
