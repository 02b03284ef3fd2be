/*
 * Builds a three-switch picture lock above a closed trapdoor and drops the hero once the lock
 * matches. The menu sends each tap to switchDown(), which steps one entry of values_, redraws that
 * switch and tests the whole combination. A match starts the fall and leaves kStatePlaying, so
 * later taps are ignored. From then on update() only waits: the callback given to the fall sets
 * kStateFallen, and the next update() turns that into kStateCleared.
 */
#include "game/stages/stage25/stage25.h"

#include <vector>

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 24;
constexpr const char* kSheet = "lv25_obj.png";

// Indexed by a switch's value, so the order here decides which picture each number in kCombination
// stands for.
constexpr engine::Rect kValueRects[Stage25::kValueCount] = {
    {72, 56, 40, 48}, {120, 56, 40, 48}, {168, 56, 40, 48}, {216, 56, 40, 48}, {0, 96, 40, 48}};
constexpr engine::Point kSwitchCentres[Stage25::kSwitchCount] = {{84, 112}, {164, 112}, {244, 112}};
constexpr int kSwitchMenuZ = 1;

constexpr engine::Rect kDoorClosedRect{152, 0, 72, 48};
constexpr engine::Rect kDoorOpenRect{72, 0, 72, 48};
constexpr engine::Point kDoorTopLeft{124, 224};
// Behind kFallingHeroZ, so the opened door does not cover the hero as he drops.
constexpr int kDoorZ = -3;

constexpr engine::Rect kHintRect{0, 72, 32, 16};
constexpr engine::Point kHintTopLeft{144, 368};
constexpr int kHintZ = 0;

constexpr engine::Point kHeroTopLeft{122, 230};
constexpr int kHeroZ = 0;
// Between the wall and the floor: the floor hides him as he drops.
constexpr int kFallingHeroZ = -2;

constexpr float kDoorDelay = 0.25f;
constexpr float kFallDelay = 1.0f / 3.0f;
constexpr float kFallSeconds = 0.5f;
constexpr engine::Point kFallDistance{0, -256};
constexpr float kAfterFallDelay = 0.25f;
constexpr PitFall kFall{kFallDelay, kFallSeconds, kFallDistance, kAfterFallDelay};
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage25::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up3.png", "mainbg_low3.png");

    std::vector<engine::MenuItem*> items;
    for (int k = 0; k < kSwitchCount; ++k) {
        // Every switch starts on picture 0, in step with the zeroes values_ starts with.
        switches_[k] =
            engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kValueRects[0]), nullptr,
                                           this, menu_selector(Stage25::switchDown));
        if (!switches_[k]) return false;
        // The tag is the switch's index into values_; switchDown() has only the sender to go by.
        switches_[k]->setTag(k);
        switches_[k]->setPosition(kSwitchCentres[k]);
        items.push_back(switches_[k]);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(engine::PointZero);
    addChild(menu, kSwitchMenuZ);

    trapDoor_ = engine::Sprite::create(kSheet, kDoorClosedRect);
    if (!trapDoor_) return false;
    addByTopLeft(*this, trapDoor_, kDoorTopLeft, kDoorZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    hint_ = addByTopLeft(*this, engine::Sprite::create(kSheet, kHintRect), kHintTopLeft, kHintZ);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

void Stage25::switchDown(engine::Ref* sender) {
    auto* item = dynamic_cast<engine::MenuItemSprite*>(sender);
    if (state != kStatePlaying || !item) return;
    const int k = item->getTag();
    if (k < 0 || k >= kSwitchCount) return;
    playSound(se_button);
    // Wraps after the last picture: 3 becomes 4, and 4 becomes 0. From the start, {0, 4, 3} needs
    // no tap on the first switch, four on the second and three on the third.
    values_[k] = (values_[k] + 1) % kValueCount;
    if (auto* face = dynamic_cast<engine::Sprite*>(item->getNormalImage())) {
        face->setTextureRect(kValueRects[values_[k]]);
    }
    if (showsCombination()) {
        fallHero();
        nextState();
    }
}

bool Stage25::showsCombination() const {
    for (int k = 0; k < kSwitchCount; ++k) {
        if (values_[k] != kCombination[k]) return false;
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage25::update(float dt) {
    switch (state) {
        case kStatePlaying:
        // Neither state needs work per frame: play waits for a tap, the fall for its callback.
        case kStateFalling:
            break;
        case kStateFallen:
            setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage25::fallHero() {
    // The callback only records that the fall is over; clearing the stage is left to the next
    // update().
    dropThroughTrapdoorAfter(kDoorDelay, trapDoor_, kDoorOpenRect, hero_, kFallingHeroZ, kFall,
                             [this] { setState(kStateFallen); });
}
