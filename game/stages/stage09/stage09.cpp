/*
 * Three buttons have to be held at the same moment to drop the hero through a trap door. Each
 * button keeps the touch that holds it in heldTouches_: a new touch fills the slot, and a lift, a
 * cancel or a slide off the button empties it. Once all slots are filled, play ends: the state is
 * kStateFalling while the door and the fall run, kStateFallen when they finish, and kStateCleared
 * after a short wait in update().
 */
#include "game/stages/stage09/stage09.h"

#include <algorithm>

#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 8;
constexpr const char* kSheet = "lv09_obj.png";

// Both pictures of a button are 32 by 48 and both of a lamp 8 by 8, so a change of texture rect
// swaps the picture and keeps its size. The rects are places in kSheet, the centres are stage
// points.
struct ButtonAndLamp {
    engine::Rect released;
    engine::Rect pressed;
    engine::Point centre;
    engine::Rect unlit;
    engine::Rect lit;
    engine::Point lampCentre;
};
constexpr ButtonAndLamp kButtons[Stage9::kButtonCount] = {
    {{224, 0, 32, 48}, {224, 56, 32, 48}, {72, 120}, {72, 16, 8, 8}, {72, 0, 8, 8}, {146, 376}},
    {{224, 112, 32, 48}, {104, 56, 32, 48}, {160, 120}, {88, 16, 8, 8}, {88, 0, 8, 8}, {156, 376}},
    {{144, 56, 32, 48}, {184, 56, 32, 48}, {248, 120}, {104, 16, 8, 8}, {104, 0, 8, 8}, {166, 376}},
};
constexpr int kButtonZ = 0;
constexpr int kLampZ = 0;
// Eight points around a button still hold it; the buttons stand 88 points apart, so one finger
// never holds two.
constexpr engine::Size kButtonTouchMargin{16, 16};

constexpr engine::Rect kTrapDoorRect{144, 0, 72, 48};
constexpr engine::Rect kOpenTrapDoorRect{144, 112, 72, 48};
// Its top-left corner, under the hero's feet.
constexpr engine::Point kTrapDoorCorner{124, 224};
constexpr int kTrapDoorZ = -3;
constexpr engine::Point kHeroTopLeft{122, 226};
constexpr int kHeroZ = 0;
// Behind the floor, in front of the open door.
constexpr int kFallingHeroZ = -2;

constexpr float kDoorOpenDelay = 0.25f;
constexpr PitFall kFall{1.0f / 6.0f, 0.5f, {0, -256}, 0.25f};
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage9::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::AllAtOnce);
    setTouchPriority(0);
    setTouchEnabled(true);

    addBackgrounds(this, "mainbg_up1.png", "mainbg_low1.png");

    for (int i = 0; i < kButtonCount; ++i) {
        buttons_[i] = engine::Sprite::create(kSheet, kButtons[i].released);
        if (!buttons_[i]) return false;
        buttons_[i]->setPosition(kButtons[i].centre);
        addChild(buttons_[i], kButtonZ);
    }

    trapDoor_ = engine::Sprite::create(kSheet, kTrapDoorRect);
    if (!trapDoor_) return false;
    addByTopLeft(*this, trapDoor_, kTrapDoorCorner, kTrapDoorZ);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);

    for (int i = 0; i < kButtonCount; ++i) {
        lamps_[i] = engine::Sprite::create(kSheet, kButtons[i].unlit);
        if (!lamps_[i]) return false;
        lamps_[i]->setPosition(kButtons[i].lampCentre);
        addChild(lamps_[i], kLampZ);
    }
    return true;
}

// --- Input ------------------------------------------------------------------------------------

void Stage9::onTouchesBegan(const engine::TouchSet& touches) {
    if (state != kStatePlaying || phase != kPhasePressing) return;
    for (engine::Touch* touch : touches) {
        for (int i = 0; i < kButtonCount; ++i) {
            // A second finger on a held button takes it over: if A holds button 0 and B lands
            // there too, lifting A changes nothing and lifting B releases it.
            if (!touchOnButton(touch, i)) continue;
            playSound(se_button);
            hold(i, touch);
        }
    }
    // Tested after the whole set is taken in, so three fingers landing in one event count just
    // like three landing in turn.
    if (!checkClear()) return;
    for (int i = 0; i < kButtonCount; ++i) lightLamp(i, true);
    fallHero();
    // From here on new touches are ignored and release() leaves the lamps alone. fallHero() may
    // come first because its delay of 0.25 seconds lets the state be set before the end callback
    // tests it.
    setState(kStateFalling);
}

// A finger that slides off its button lets go of it, though it stays on the screen.
void Stage9::onTouchesMoved(const engine::TouchSet&) {
    // Tests the kept touches, not the event's set, and relies on the engine updating the same
    // Touch object as its finger moves. Sliding back on does not hold the button again; that takes
    // a new touch.
    for (int i = 0; i < kButtonCount; ++i) {
        if (heldTouches_[i] && !touchOnButton(heldTouches_[i], i)) release(i);
    }
}

void Stage9::onTouchesEnded(const engine::TouchSet& touches) {
    releaseTouches(touches);
}

void Stage9::onTouchesCancelled(const engine::TouchSet& touches) {
    releaseTouches(touches);
}

void Stage9::releaseTouches(const engine::TouchSet& touches) {
    for (int i = 0; i < kButtonCount; ++i) {
        // Matched by identity, not by place: a finger lifted over a button it does not hold
        // releases nothing.
        if (heldTouches_[i] &&
            std::find(touches.begin(), touches.end(), heldTouches_[i].get()) != touches.end())
            release(i);
    }
}

bool Stage9::touchOnButton(const engine::Touch* touch, int i) const {
    return NodeHelper::touchInNode(buttons_[i], touch, kButtonTouchMargin);
}

void Stage9::hold(int i, engine::Touch* touch) {
    heldTouches_[i] = touch;
    buttons_[i]->setTextureRect(kButtons[i].pressed);
    lightLamp(i, true);
}

// Once the door is open the lamps stay lit, whatever the fingers do.
void Stage9::release(int i) {
    heldTouches_[i] = nullptr;
    buttons_[i]->setTextureRect(kButtons[i].released);
    if (state == kStatePlaying) lightLamp(i, false);
}

void Stage9::lightLamp(int i, bool lit) {
    lamps_[i]->setTextureRect(lit ? kButtons[i].lit : kButtons[i].unlit);
}

bool Stage9::checkClear() const {
    return std::all_of(heldTouches_.begin(), heldTouches_.end(),
                       [](const engine::RefPtr<engine::Touch>& t) { return bool(t); });
}

// --- Per frame --------------------------------------------------------------------------------

void Stage9::update(float dt) {
    // The base class gets only the states this stage does not handle itself. Playing and falling
    // need no work per frame: touches drive the first, and the fall started by fallHero() drives
    // the second.
    switch (state) {
        case kStatePlaying:
        case kStateFalling:
            break;
        case kStateFallen:
            time += dt;
            if (time > kFallenSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

// The fall's end moves the stage on only from the fall itself: a stage left meanwhile stays left.
void Stage9::fallHero() {
    dropThroughTrapdoorAfter(kDoorOpenDelay, trapDoor_, kOpenTrapDoorRect, hero_, kFallingHeroZ,
                             kFall, [this] {
                                 if (state == kStateFalling) setState(kStateFallen);
                             });
}
