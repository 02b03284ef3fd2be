/*
 * Runs a stage where four heroes have to be hit in a set order. onTouchBegan tests a touch against
 * the heroes, and hitHero puts each hit at the front of tapHistory_ and compares the history with
 * kWinningOrder. On a match, thunder sends one bolt to each hero and the state becomes striking.
 * From then on callbacks carry the stage, not update: the end of a bolt calls strikeHero, and the
 * end of a fade sets the struck state. Only there does update count time, until the stage is
 * cleared.
 */
#include "game/stages/stage36/stage36.h"

#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/input/touch.h"
#include "engine/scene/sprite.h"
#include "game/effects/hit_effect.h"
#include "game/effects/lightning_bolt.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 35;
constexpr const char* kSheet = "lv36_obj.png";

// Top-left corners, by hero index: top, left, right, bottom.
constexpr engine::Point kHeroCorners[Stage36::kHeroCount] = {
    {132, 296}, {16, 224}, {248, 224}, {132, 160}};
constexpr engine::Rect kMarkRects[] = {
    {0, 72, 16, 16}, {24, 72, 16, 16}, {48, 72, 16, 16}, {72, 72, 16, 16}};
constexpr engine::Point kMarkCorners[] = {{5, 380}, {101, 380}, {205, 380}, {302, 380}};

// Newest first: top, right, left, bottom as they were hit.
constexpr int kWinningOrder[Stage36::kHistoryLength] = {Stage36::kBottom, Stage36::kLeft,
                                                        Stage36::kRight, Stage36::kTop};

// Where each bolt comes down from, by hero index; a bolt ends at that hero's feet.
constexpr engine::Point kStrikePoints[Stage36::kHeroCount] = {
    {120, 520}, {8, 448}, {232, 448}, {120, 384}};
constexpr int kBoltZ = 1;

constexpr float kDieDelay = 0.1f;
constexpr float kFadeDelay = 0.4f;
constexpr float kFadeSeconds = 1;
constexpr uint8_t kFadedOpacity = 128;
constexpr float kAfterFadeSeconds = 0.5f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage36::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");

    for (int i = 0; i < kHeroCount; ++i) {
        // Touch tests and strikeHero use heroes_ without a null check, so a hero that can't be
        // created has to fail init. The marks below are not kept or read again, so a missing one
        // is just skipped.
        heroes_[i] = engine::create<Hero>(kStageIndex);
        if (!heroes_[i]) return false;
        addByTopLeft(*this, heroes_[i], kHeroCorners[i], 0);
    }
    for (size_t i = 0; i < std::size(kMarkRects); ++i) {
        engine::Sprite* mark = engine::Sprite::create(kSheet, kMarkRects[i]);
        if (!mark) continue;
        addByTopLeft(*this, mark, kMarkCorners[i], 0);
    }
    return true;
}

// --- Input ------------------------------------------------------------------------------------

bool Stage36::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying) return false;
    // hitHero can end the playing state in the middle of this loop. Testing the state again keeps
    // a touch that also lies on a later hero from adding a hit after the winning one.
    for (int i = 0; i < kHeroCount && state == kStatePlaying; ++i) {
        if (NodeHelper::touchInNode(heroes_[i], touch)) hitHero(i, touch);
    }
    return true;
}

// A wrong hit never clears the history: only the last four hits count.
void Stage36::hitHero(int index, engine::Touch* touch) {
    playSound(se_attack);
    if (HitEffect* hit = HitEffect::create()) {
        hit->setPosition(touch->getLocation());
        addChild(hit);
    }
    // Hits on 0, 0, 2, 1, 3 make the deque 3, 1, 2, 0, 0; the trim drops the oldest 0 from the
    // back and the rest equals kWinningOrder.
    tapHistory_.push_front(index);
    while (tapHistory_.size() > kHistoryLength) tapHistory_.pop_back();
    if (isWinningOrder()) {
        thunder();
        // Leaving the playing state stops further hits, and the callback at the end of strikeHero
        // acts only while this state holds.
        setState(kStateStriking);
    }
}

bool Stage36::isWinningOrder() const {
    // Fewer than four hits can't win, and without this test the loop would index past the end of
    // the deque.
    if (tapHistory_.size() != kHistoryLength) return false;
    for (size_t i = 0; i < kHistoryLength; ++i) {
        if (tapHistory_[i] != kWinningOrder[i]) return false;
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage36::update(float dt) {
    switch (state) {
        case kStatePlaying:
        case kStateStriking:
            break;
        case kStateStruck:
            time += dt;
            if (time > kAfterFadeSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage36::thunder() {
    playSound(se_thunder);
    for (int i = 0; i < kHeroCount; ++i) {
        // The index is captured by value because the callback runs when the bolt ends, after this
        // loop is over.
        addLightningBolt(this, kStrikePoints[i], kBoltZ, [this, i] { strikeHero(i); });
    }
}

// The four bolts end in the same frame, so the four heroes fade out together; the first to
// vanish moves the stage on.
void Stage36::strikeHero(int index) {
    Hero* hero = heroes_[index];
    hero->runAction(engine::Sequence::create(
        engine::DelayTime::create(kDieDelay), engine::CallBlock::create([hero] { hero->die(); }),
        engine::DelayTime::create(kFadeDelay),
        createFadeAwayAction(kFadeSeconds, kFadedOpacity, engine::CallBlock::create([this] {
                                 // Each hero's sequence comes through here. The test lets one call
                                 // through, so a later one can't pull the stage back to struck
                                 // once update has cleared it.
                                 if (state == kStateStriking) setState(kStateStruck);
                             }))));
}
