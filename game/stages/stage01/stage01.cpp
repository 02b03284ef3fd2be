/*
 * Runs a stage solved by one press of a switch. The press moves the phase from waiting to falling
 * and starts the timed trapdoor drop on the door and the hero; the drop's end callback moves it to
 * fallen, and the next update in the playing state turns that into the cleared state. Outside the
 * playing state, update is left to Game.
 */
#include "game/stages/stage01/stage01.h"

#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 0;
constexpr const char* kSheet = "lv01_obj.png";

// Measured down from the top of the screen, unlike kDoorTopLeft, which is in the stage's own
// points counted upwards from the bottom.
constexpr engine::Point kHeroTopLeft{132, 226};
constexpr engine::Rect kDoorClosedRect{144, 0, 72, 48};
constexpr engine::Rect kDoorOpenRect{64, 0, 72, 48};
constexpr engine::Point kDoorTopLeft{124, 224};
constexpr int kDoorZ = -3;
constexpr engine::Rect kSwitchUpRect{224, 0, 32, 48};
constexpr engine::Rect kSwitchDownRect{224, 56, 32, 48};
constexpr engine::Point kSwitchCentre{48, 112};
constexpr int kSwitchTag = 0;
constexpr int kSwitchMenuZ = 1;
// Between the wall and the floor: the floor hides him as he drops.
constexpr int kFallingHeroZ = -2;

// From the press to the landed callback it takes 0.25 + 1/6 + 0.5 + 0.25 seconds, about 1.17.
constexpr float kDoorDelay = 0.25f;
constexpr PitFall kFall{1.0f / 6.0f, 0.5f, {0, -256}, 0.25f};

}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage1::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    addBackgrounds(this, "mainbg_up1.png", "mainbg_low1.png");

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);

    trapDoor_ = engine::Sprite::create(kSheet, kDoorClosedRect);
    addByTopLeft(*this, trapDoor_, kDoorTopLeft, kDoorZ);

    switch_ = engine::MenuItemSprite::create(engine::Sprite::create(kSheet, kSwitchUpRect),
                                             engine::Sprite::create(kSheet, kSwitchDownRect), this,
                                             menu_selector(Stage1::switchDown));
    switch_->setPosition(kSwitchCentre);
    switch_->setTag(kSwitchTag);
    engine::Menu* menu = engine::Menu::createWithItem(switch_);
    // With the menu at the origin, kSwitchCentre is in the stage's own points.
    menu->setPosition(engine::PointZero);
    addChild(menu, kSwitchMenuZ);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

void Stage1::switchDown(engine::Ref*) {
    if (state != kStatePlaying || phase != kPhaseWaiting) return;
    playSound(se_button);
    // The phase moves on before the drop begins, so a second press fails the test above and cannot
    // start another drop.
    nextPhase();
    dropThroughTrapdoorAfter(kDoorDelay, trapDoor_, kDoorOpenRect, hero_, kFallingHeroZ, kFall,
                             [this] { nextPhase(); });
}

// --- Per frame --------------------------------------------------------------------------------

void Stage1::update(float dt) {
    if (state != kStatePlaying) {
        Game::update(dt);
    } else if (phase == kPhaseFallen) {
        setState(kStateCleared);
    }
}

// --- The defeat -------------------------------------------------------------------------------
