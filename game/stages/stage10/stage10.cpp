/*
 * A slot machine runs as a loop of phases: the reels spin up, three taps stop them, the line is
 * judged, and the round either repeats or ends in lightning and the hero's defeat. The drums
 * report through the delegate calls, which move the phase on only when all three agree. The phase
 * number also picks the drum that the next tap stops, so an extra or missing nextPhase() would
 * send taps to the wrong reel.
 */
#include "game/stages/stage10/stage10.h"

#include <cstdlib>

#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/audio/sound_engine.h"
#include "engine/scene/sprite.h"
#include "game/effects/lightning_bolt.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage10/slot_drum.h"
#include "game/util/play_sound.h"
#include "game/util/random48.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 9;
constexpr engine::Rect kMachineRect{0, 0, 320, 480};
constexpr int kMachineZ = -3;
// The reels turn behind the machine and show through its windows.
constexpr int kDrumZ = -4;
constexpr engine::Point kDrumCorners[Stage10::kDrumCount] = {{128, 364}, {152, 364}, {176, 364}};
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 0;

constexpr float kRollSoundDelay = 0.3f;
constexpr float kMinStartDelay = 0.25f;
constexpr float kStartDelaySpread = 0.25f;
// The drums started late, in the order they are started.
constexpr int kLateDrums[] = {2, 1};

constexpr float kThunderLeft = 120;
constexpr int kThunderZ = 1;
constexpr float kDieDelay = 0.1f;
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;

}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage10::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    addByTopLeft(*this, engine::Sprite::create("lv10_bg.png", kMachineRect), {0, 480}, kMachineZ);
    for (int drumNo = 0; drumNo < kDrumCount; ++drumNo) {
        drums_[drumNo] = engine::create<SlotDrum>(drumNo);
        if (!drums_[drumNo]) return false;
        drums_[drumNo]->setAnchorPoint(engine::PointZero);
        drums_[drumNo]->setPosition(kDrumCorners[drumNo]);
        drums_[drumNo]->setDelegate(this);
        addChild(drums_[drumNo], kDrumZ);
    }

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    return true;
}

void Stage10::onEnterTransitionDidFinish() {
    Game::onEnterTransitionDidFinish();
    spinup();
}

void Stage10::spinup() {
    SlotDrum* left = drums_[0];
    // The roll sound is tied to the left drum because that one starts without a delay.
    left->runAction(engine::Sequence::create(
        engine::CallBlock::create([left] { left->start(); }),
        engine::DelayTime::create(kRollSoundDelay),
        engine::CallBlock::create([this] { playLoopSound(se_slot_roll); })));
    // A draw of 0.4, for example, gives a delay of 0.25 + 0.25 * 0.4 = 0.35 seconds.
    for (int drumNo : kLateDrums) {
        SlotDrum* drum = drums_[drumNo];
        drum->runAction(engine::Sequence::create(
            engine::DelayTime::create(kMinStartDelay + kStartDelaySpread * uniform48()),
            engine::CallBlock::create([drum] { drum->start(); })));
    }
}

// The drums' news moves the stage's own phases only while it is played: once the outcome is
// settled the phases belong to the outcome sequence.
void Stage10::slotDrumSpinup(SlotDrum*) {
    // Waits for the slowest drum. SlotDrum::stop() is ignored below full speed, so a tap let in
    // earlier would be used up while its reel kept turning, and the round could not end.
    if (state == kStatePlaying && allDrums(&SlotDrum::isSpinuped)) nextPhase();
}

// --- Input ------------------------------------------------------------------------------------

bool Stage10::onTouchBegan(engine::Touch*) {
    if (state != kStatePlaying || phase < kPhaseFirstTap || phase > kPhaseLastTap) return false;
    playSound(se_slot_set);
    // Phases 1, 2 and 3 stand for drums 0, 1 and 2: the second tap comes in phase 2 and stops
    // drums_[1]. The third tap moves the phase to 4, where touches are refused.
    drums_[phase - kPhaseFirstTap]->stop();
    nextPhase();
    return true;
}

void Stage10::slotDrumStopped(SlotDrum*) {
    // The first two reels to stop return here, because another is still turning; the last one
    // brings the verdict.
    if (state != kStatePlaying || !allDrums(&SlotDrum::isStopped)) return;
    stopLoopSound(se_slot_roll);
    playSound(allSevens() ? se_slot_good : se_slot_bad);
    nextPhase();
}

// --- Per frame --------------------------------------------------------------------------------

void Stage10::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    if (phase == kPhaseResult) {
        time += dt;
        // The drums are at rest by now, so the answer stays the same on each frame of the wait.
        if (allSevens()) {
            if (time >= kThunderDelay) {
                callLightning();
                nextPhase();
            }
        } else if (time >= kRespinDelay) {
            // The new round relies on this call to bring the phase back to kPhaseSpinningUp, so
            // that the next slotDrumSpinup() opens the first tap again.
            setState(kStatePlaying);
            spinup();
        }
    } else if (phase == kPhaseDefeated) {
        setState(kStateCleared);
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage10::callLightning() {
    playSound(se_thunder);
    // Without a bolt there is no callback to wait for, so the defeat starts directly and the stage
    // can still be cleared.
    if (!addLightningBolt(this, {kThunderLeft, 480}, kThunderZ, [this] { defeatHero(); })) {
        defeatHero();
    }
}

void Stage10::defeatHero() {
    // The hero dies after 0.1 seconds and starts to fade at 0.5. The delays also let update()
    // enter kPhaseLightning before the closing action advances the phase, even when no bolt was
    // shown.
    hero_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDieDelay), engine::CallBlock::create([this] { hero_->die(); }),
        engine::DelayTime::create(kFadeDelay),
        createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction())));
}

// --- Leaving ----------------------------------------------------------------------------------

void Stage10::onExitTransitionDidStart() {
    Game::onExitTransitionDidStart();
    // The loop would otherwise play on when the stage is left while the reels turn.
    stopLoopSound(se_slot_roll);
}

// --- Helpers ----------------------------------------------------------------------------------

bool Stage10::allDrums(bool (SlotDrum::*test)() const) const {
    for (const SlotDrum* drum : drums_) {
        if (!(drum->*test)()) return false;
    }
    return true;
}

bool Stage10::allSevens() const {
    for (const SlotDrum* drum : drums_) {
        if (!drum->is7(-1)) return false;
    }
    return true;
}
