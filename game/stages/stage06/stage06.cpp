/*
 * Keeps a sliding window of the latest switch presses and compares it with every rotation of the
 * key. init() builds the rotations once, already reversed, so that they line up with history_,
 * which grows at the front. A wrong press resets nothing; it just has to move out of the window.
 * On a match the trap door helper takes over, and its callback leads to the phase in which
 * update() clears the stage.
 */
#include "game/stages/stage06/stage06.h"

#include <algorithm>

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 5;
constexpr const char* kSheet = "lv06_obj.png";

struct Switch {
    int tag;
    engine::Rect normal;
    engine::Rect pressed;
    engine::Point centre;
};
constexpr Switch kSwitches[] = {
    {Stage6::kLeftSwitch, {224, 0, 32, 48}, {224, 56, 32, 48}, {64, 112}},
    {Stage6::kMiddleSwitch, {64, 56, 32, 48}, {104, 56, 32, 48}, {160, 112}},
    {Stage6::kRightSwitch, {144, 56, 32, 48}, {184, 56, 32, 48}, {256, 112}},
};
constexpr int kSwitchMenuZ = 1;

// Both pictures are 72 by 48, so swapping one for the other keeps the door's size.
constexpr engine::Rect kTrapDoorRect{144, 0, 72, 48};
constexpr engine::Rect kOpenTrapDoorRect{64, 0, 72, 48};
// Its top-left corner, under the hero's feet.
constexpr engine::Point kTrapDoorCorner{124, 224};
constexpr int kTrapDoorZ = -3;
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 0;
// Behind the floor, in front of the open door.
constexpr int kFallingHeroZ = -2;
constexpr engine::Rect kHintRect{0, 72, 48, 48};
constexpr engine::Point kHintCorner{136, 376};
constexpr int kHintZ = 0;

constexpr float kDoorOpenDelay = 0.25f;
constexpr PitFall kFall{1.0f / 3.0f, 0.5f, {0, -256}, 0.25f};
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage6::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up1.png", "mainbg_low1.png");

    initSwitches();

    trapDoor_ = engine::Sprite::create(kSheet, kTrapDoorRect);
    if (!trapDoor_) return false;
    addByTopLeft(*this, trapDoor_, kTrapDoorCorner, kTrapDoorZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    hint_ = addByTopLeft(*this, engine::Sprite::create(kSheet, kHintRect), kHintCorner, kHintZ);

    // Row i starts at key place i and steps backwards, wrapping round. Row 2 reads places 2, 1, 0,
    // 7, 6, 5, 4, 3, which matches a player who began at place 3 and ended at place 2. Adding
    // kKeyLength keeps the index from going negative: i = 0, k = 7 gives 1, where -7 % 8 would be
    // -7 in C++.
    for (int i = 0; i < kKeyLength; ++i) {
        for (int k = 0; k < kKeyLength; ++k) codes_[i][k] = kKey[(i - k + kKeyLength) % kKeyLength];
    }
    return true;
}

void Stage6::initSwitches() {
    engine::Menu* menu = engine::Menu::create();
    // With the menu at the origin, the centres in kSwitches are stage coordinates.
    menu->setPosition(engine::PointZero);
    for (const Switch& s : kSwitches) {
        engine::MenuItemSprite* item = engine::MenuItemSprite::create(
            engine::Sprite::create(kSheet, s.normal), engine::Sprite::create(kSheet, s.pressed),
            this, menu_selector(Stage6::switchDown));
        if (!item) continue;
        item->setTag(s.tag);
        item->setPosition(s.centre);
        menu->addChild(item);
    }
    addChild(menu, kSwitchMenuZ);
}

// --- Input ------------------------------------------------------------------------------------

void Stage6::switchDown(engine::Ref* sender) {
    // A match leaves the pressing phase, so later presses are ignored and the fall starts only
    // once.
    if (state != kStatePlaying || phase != kPhasePressing) return;
    playSound(se_button);
    // The tags set in initSwitches() are the same numbers kKey is written in, so they can be
    // compared directly.
    history_.push_front(static_cast<engine::Node*>(sender)->getTag());
    if (history_.size() > kKeyLength) history_.pop_back();
    if (historyMatchesACode()) {
        fallHero();
        nextPhase();
    }
}

// Nothing matches before the eighth press; from then on every press is held against all eight.
bool Stage6::historyMatchesACode() const {
    // std::equal takes its length from the code, so a shorter history would be read past its end.
    if (history_.size() != kKeyLength) return false;
    return std::any_of(codes_.begin(), codes_.end(), [this](const Code& code) {
        return std::equal(code.begin(), code.end(), history_.begin());
    });
}

// --- Per frame --------------------------------------------------------------------------------

void Stage6::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
        return;
    }
    if (phase == kPhaseFallen) setState(kStateCleared);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage6::fallHero() {
    // The callback's nextPhase() is the second of two: switchDown() enters the falling phase, and
    // this one enters the fallen phase.
    dropThroughTrapdoorAfter(kDoorOpenDelay, trapDoor_, kOpenTrapDoorRect, hero_, kFallingHeroZ,
                             kFall, [this] { nextPhase(); });
}
