/*
 * Runs a stage in which four taps with the right item break an object and the gas it gives off
 * knocks the hero out. Taps drive the cracking while the stage is played; the fourth enters the
 * burst state, and from there update() steps through phases by elapsed time. The last wait is
 * ended by the hero's fade action, which advances the phase itself, after which update() marks the
 * stage cleared.
 */
#include "game/stages/stage22/stage22.h"

#include "engine/scene/sprite.h"
#include "game/effects/gas_effect.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage22/cloud_gas_effect.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 21;
constexpr const char* kSheet = "lv22_obj1.png";

constexpr engine::Rect kWholeRect{128, 0, 56, 72};
// After the first, second and third tap.
constexpr engine::Rect kCrackedRects[] = {{192, 0, 56, 72}, {0, 72, 56, 72}, {64, 72, 56, 72}};
constexpr engine::Rect kBurstRect{128, 80, 104, 64};
constexpr engine::Point kObjectTopLeft{32, 268};
constexpr engine::Point kBurstTopLeft{5, 248};
constexpr engine::Size kObjectMargin{16, 16};
constexpr int kObjectZ = 0;
// The rising gas starts a little above the middle of the burst object.
constexpr float kGasRise = 40;

constexpr engine::Point kHeroTopLeft{132, 216};
constexpr int kHeroZ = 0;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage22::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up3.png", "mainbg_low3.png");

    object_ = engine::Sprite::create(kSheet, kWholeRect);
    if (!object_) return false;
    addByTopLeft(*this, object_, kObjectTopLeft, kObjectZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

bool Stage22::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying) return false;
    // Acts as the finger lands, so each new touch counts as one tap and holding or dragging adds
    // nothing.
    if (touchUsesItem(touch, kCrackingItem, object_, kObjectMargin)) {
        crack();
    }
    return true;
}

// The item stays in the bar: it is not used up.
void Stage22::crack() {
    playSound(se_attack);
    ++tapCount_;
    // Taps 1 to 3 pick entries 0 to 2; the second tap, for example, gives index 1. The fourth
    // skips the table, and since it also ends the playing state the count never passes 4.
    if (tapCount_ < kBurstTap) {
        object_->setTextureRect(kCrackedRects[tapCount_ - 1]);
        return;
    }
    playSound(se_explosion);
    object_->setTextureRect(kBurstRect);
    object_->setPosition(kBurstTopLeft);
    setState(kStateBurst);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage22::update(float dt) {
    if (state == kStatePlaying) return;
    // States other than playing and burst, cleared among them, are left to the base class.
    if (state != kStateBurst) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseBursting:
            time += dt;
            if (time > kGasDelay) nextPhase();
            break;
        case kPhaseGas:
            releaseGas();
            // Restarts the clock so that the 1.6 s before the knock-out run from the release of
            // the gas and not from the burst.
            time = 0;
            nextPhase();
            break;
        case kPhaseGassed:
            time += dt;
            if (time > kKnockOutDelay) {
                // Runs once, because the phase moves on in the same frame. The next phase,
                // kPhaseFading, falls to the default case and waits there until the fade's closing
                // action advances it to kPhaseFaded.
                knockOutHero();
                nextPhase();
            }
            break;
        case kPhaseFaded:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage22::releaseGas() {
    playSound(se_gass);
    // Read after the burst picture is set, so the size is 104 by 64: the rising gas starts at (52,
    // 72) and the cloud at (52, 32), in the object's own coordinates.
    const engine::Size& size = object_->getContentSize();
    // Either effect may fail to be created; it is then left out and the defeat still goes on, as
    // the phases do not depend on it.
    if (GasEffect* gas = GasEffect::create()) {
        gas->setPosition(size.width / 2, size.height / 2 + kGasRise);
        object_->addChild(gas);
    }
    if (CloudGasEffect* cloud = CloudGasEffect::create()) {
        cloud->setPosition(size.width / 2, size.height / 2);
        object_->addChild(cloud);
    }
}

void Stage22::knockOutHero() {
    hero_->die();
    // The action at the end of the fade is the only way out of kPhaseFading, so without it the
    // stage would never clear.
    hero_->runAction(createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction()));
}
