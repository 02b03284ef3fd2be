/*
 * Runs a stage in which five buttons each light a lamp for a short while, and having all five lit
 * together opens the trapdoor under the hero. A press records which touch holds the button, so
 * later move, end and cancel events raise only what that touch was holding. Lamps time out apart
 * from the buttons and are checked after every touch-began event. The fall reports its end through
 * a callback that sets the fallen state, and the next update turns that into cleared.
 */
#include "game/stages/stage21/stage21.h"

#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage21/stage21_lamp.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
// Stages count from zero here, so stage 21 hands 20 to both the base class and the hero.
constexpr int kStageIndex = 20;
constexpr const char* kSheet = "lv21_obj.png";

constexpr engine::Rect kButtonUpRect{224, 0, 32, 48};
// Same size as the raised picture, so swapping the two does not change the area that answers to a
// finger.
constexpr engine::Rect kButtonPressedRect{224, 56, 32, 48};
// Spaced so that the enlarged touch boxes stay apart: the first spans y 184 to 264 and the second
// y 80 to 160, so one touch can hit only one button.
constexpr engine::Point kButtonCentres[Stage21::kButtonCount] = {
    {40, 224}, {64, 120}, {160, 104}, {256, 120}, {280, 224}};
// Each button answers to a box 16 points wider than itself on every side.
constexpr engine::Size kButtonMargin{32, 32};
constexpr int kButtonZ = 0;

constexpr float kLampLeft = 133;
// Lamps are 8 points wide, which leaves gaps of 4; the five left edges fall at 133, 145, 157, 169
// and 181.
constexpr float kLampSpacing = 12;
constexpr float kLampTop = 363;
constexpr int kLampZ = 0;

constexpr engine::Rect kDoorClosedRect{144, 0, 72, 48};
constexpr engine::Rect kDoorOpenRect{64, 0, 72, 48};
constexpr engine::Point kDoorTopLeft{124, 224};
constexpr int kDoorZ = -3;

constexpr engine::Point kHeroTopLeft{132, 226};
constexpr int kHeroZ = 0;
// Between the wall and the floor: the floor hides her as she drops.
constexpr int kFallingHeroZ = -2;

constexpr float kDoorDelay = 0.25f;
constexpr float kFallDelay = 1.0f / 6.0f;
constexpr float kFallSeconds = 0.5f;
constexpr engine::Point kFallDistance{0, -256};
constexpr float kAfterFallDelay = 0.25f;
constexpr PitFall kFall{kFallDelay, kFallSeconds, kFallDistance, kAfterFallDelay};
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage21::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    // Delivers the fingers of an event as one set, which is what lets several buttons be held
    // together.
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up3.png", "mainbg_low3.png");

    trapDoor_ = engine::Sprite::create(kSheet, kDoorClosedRect);
    if (!trapDoor_) return false;
    addByTopLeft(*this, trapDoor_, kDoorTopLeft, kDoorZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    for (int k = 0; k < kButtonCount; ++k) {
        buttons_[k] = engine::Sprite::create(kSheet, kButtonUpRect);
        lamps_[k] = Stage21Lamp::create();
        if (!buttons_[k] || !lamps_[k]) return false;
        buttons_[k]->setPosition(kButtonCentres[k]);
        addChild(buttons_[k], kButtonZ);
        addByTopLeft(*this, lamps_[k], {kLampLeft + kLampSpacing * static_cast<float>(k), kLampTop},
                     kLampZ);
    }
    return true;
}

// --- Input ------------------------------------------------------------------------------------

void Stage21::onTouchesBegan(const engine::TouchSet& touches) {
    if (state != kStatePlaying) return;
    for (engine::Touch* touch : touches) {
        // Touches that miss are passed over, but the first hit ends the loop: a set with one miss
        // and two hits presses one button.
        if (pressButton(touch)) break;
    }
    checkClear();
}

bool Stage21::pressButton(engine::Touch* touch) {
    for (int k = 0; k < kButtonCount; ++k) {
        if (!NodeHelper::touchInNode(buttons_[k], touch, kButtonMargin)) continue;
        playSound(se_button);
        // A second finger on a held button takes it over; lifting the first one then no longer
        // raises it.
        activeTouches_[k] = touch;
        buttons_[k]->setTextureRect(kButtonPressedRect);
        // Lights once per press, so holding the button down does not keep its lamp on.
        lamps_[k]->light();
        return true;
    }
    return false;
}

void Stage21::onTouchesMoved(const engine::TouchSet& touches) {
    raiseButtonsOf(touches, true);
}

void Stage21::onTouchesEnded(const engine::TouchSet& touches) {
    raiseButtonsOf(touches, false);
}

void Stage21::onTouchesCancelled(const engine::TouchSet& touches) {
    raiseButtonsOf(touches, false);
}

// Raises the buttons held by these touches; with `onlyWhenOff`, only those the finger has left.
void Stage21::raiseButtonsOf(const engine::TouchSet& touches, bool onlyWhenOff) {
    // Works in any state, so buttons still come up when fingers lift during the fall.
    for (engine::Touch* touch : touches) {
        for (int k = 0; k < kButtonCount; ++k) {
            if (activeTouches_[k].get() != touch) continue;
            if (onlyWhenOff && NodeHelper::touchInNode(buttons_[k], touch, kButtonMargin)) continue;
            raiseButton(k);
        }
    }
}

void Stage21::raiseButton(int index) {
    activeTouches_[index] = nullptr;
    buttons_[index]->setTextureRect(kButtonUpRect);
}

bool Stage21::checkClear() {
    // The earliest lamp must still be burning when the last is lit, so the five latest presses
    // have to fall within 0.75 s. Pressing a button again restarts its lamp's time.
    for (const Stage21Lamp* lamp : lamps_) {
        if (lamp->state != Stage21Lamp::kStateLit) return false;
    }
    for (Stage21Lamp* lamp : lamps_) lamp->lightForGood();
    fallHero();
    // Leaving the playing state makes onTouchesBegan ignore further presses, so the fall cannot be
    // started twice.
    setState(kStateFalling);
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage21::update(float dt) {
    switch (state) {
        case kStatePlaying:
        case kStateFalling:
            break;
        // Reached only through the callback given in fallHero(); until then update() just waits.
        case kStateFallen:
            setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage21::fallHero() {
    dropThroughTrapdoorAfter(kDoorDelay, trapDoor_, kDoorOpenRect, hero_, kFallingHeroZ, kFall,
                             [this] { setState(kStateFallen); });
}
