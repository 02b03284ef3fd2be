/*
 * Checks each touch against a fixed order of items and lights one mark per right strike. The
 * number of marks lit is the only progress kept: it picks both the item needed next and the mark
 * to show. Touches only count; the frame update notices the full row, starts the hero's fall and
 * moves to the falling phase. The last action of that fall advances the phase once more, and the
 * next update then clears the stage.
 */
#include "game/stages/stage17/stage17.h"

#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"
#include "game/effects/hit_effect.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 16;
constexpr const char* kSheet = "lv17_obj.png";

constexpr engine::Rect kSlotBarRect{128, 0, 272, 24};
constexpr engine::Point kSlotBarTopLeft{24, 384};
constexpr int kSlotBarZ = -3;

// Three groups of three; the middle group's marks stand 28 points apart, the others' 24.
constexpr float kSlotMarkRectX[Stage17::kSlotCount] = {224, 256, 288, 320, 352, 384, 416, 448, 480};
constexpr float kSlotMarkRectY = 32;
constexpr float kSlotMarkSize = 24;
// The row fills the bar exactly: the bar spans x 24 to 296 (24 + 272), and the last mark starts at
// 272 and is 24 wide.
constexpr float kSlotMarkLeft[Stage17::kSlotCount] = {24, 48, 72, 120, 148, 176, 224, 248, 272};
constexpr float kSlotMarkTop = 384;
constexpr int kSlotMarkZ = 0;

constexpr engine::Point kHeroTopLeft{132, 240};
constexpr int kHeroZ = 0;
constexpr int kHitZ = 1;

constexpr float kDieDelay = 0.2f;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage17::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up2.png", "mainbg_low2.png");

    slotBar_ = engine::Sprite::create(kSheet, kSlotBarRect);
    if (!slotBar_) return false;
    addByTopLeft(*this, slotBar_, kSlotBarTopLeft, kSlotBarZ);

    for (int slot = 0; slot < kSlotCount; ++slot) {
        engine::Sprite* mark = engine::Sprite::create(
            kSheet, {kSlotMarkRectX[slot], kSlotMarkRectY, kSlotMarkSize, kSlotMarkSize});
        if (!mark) return false;
        addByTopLeft(*this, mark, {kSlotMarkLeft[slot], kSlotMarkTop}, kSlotMarkZ);
        // Hidden until its strike is made; onTouchBegan shows it.
        mark->setVisible(false);
        slotMarks_[slot] = mark;
    }

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

bool Stage17::onTouchBegan(engine::Touch* touch) {
    // Once the hero is falling, touches are refused instead of claimed.
    if (state != kStatePlaying || phase != kPhaseStriking) return false;
    // Once the ninth strike is counted the hero falls at the next frame; nothing counts meanwhile.
    if (filled_ >= kSlotCount) return true;
    // The test above keeps filled_ between 0 and 8 here, so the reads of both tables stay within
    // their nine entries. With three slots filled, entry 3 asks for item 2, and a hit shows the
    // fourth mark.
    if (!touchUsesItem(touch, kSequence[filled_], hero_)) {
        return true;
    }
    playSound(se_pit);
    if (HitEffect* hit = HitEffect::create()) {
        hit->setPosition(touch->getLocation());
        addChild(hit, kHitZ);
    }
    slotMarks_[filled_]->setVisible(true);
    ++filled_;
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage17::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    switch (phase) {
        case kPhaseStriking:
            if (filled_ >= kSlotCount) {
                defeatHero();
                // Leaves the striking phase in the same frame; otherwise the full row would start
                // the defeat again on every update. The falling phase has no case of its own and
                // simply waits for the action to end.
                nextPhase();
            }
            break;
        case kPhaseFallen:
            setState(kStateCleared);
            break;
        default:
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage17::defeatHero() {
    // The hero dies after 0.2 seconds and the fade follows. Its closing step is the second phase
    // change, from falling to fallen, so the update must already have made the first when it runs.
    hero_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDieDelay), engine::CallBlock::create([this] { hero_->die(); }),
        createFadeAwayAction(kFadeSeconds, kFadedOpacity, createNextPhaseAction())));
}
