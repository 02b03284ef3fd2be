/*
 * Turns one tap into the whole defeat: the tap must come with the right item selected and land on
 * the barrel, and it starts an action sequence on the hero. The sequence times the launch, the
 * sound and the flight by itself, so update has nothing to do until the last step sets
 * kStateFlown. From then on update counts time and clears the stage.
 */
#include "game/stages/stage33/stage33.h"

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/top_left_corner.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 32;
constexpr const char* kSheet = "lv33_obj.png";

constexpr engine::Rect kRimRect{64, 0, 40, 16};
constexpr engine::Point kRimCorner{136, 232};
constexpr engine::Point kHeroTopLeft{130, 222};
constexpr engine::Rect kBarrelRect{112, 0, 56, 64};
constexpr engine::Point kBarrelCorner{128, 224};
// A tap up to 8 points beside the barrel still hits it.
constexpr engine::Size kBarrelMargin{16, 16};
constexpr engine::Rect kSwordRect{176, 0, 16, 16};
constexpr engine::Point kSwordCorner{159, 200};

constexpr float kLaunchDelay = 0.15f;
constexpr float kFlightSeconds = 0.8f;
constexpr engine::Point kFlight{0, 400};
constexpr float kAfterFlightSeconds = 0.5f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage33::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up5.png", "mainbg_low5.png");

    // Rim, hero and barrel share z 0, so the order in which they are added decides the drawing:
    // the rim behind him, the barrel in front. Keep this order.
    addByTopLeft(*this, engine::Sprite::create(kSheet, kRimRect), kRimCorner, 0);
    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, 0);

    // Over the hero's lower half: he sits inside it.
    barrel_ = engine::Sprite::create(kSheet, kBarrelRect);
    if (!barrel_) return false;
    addByTopLeft(*this, barrel_, kBarrelCorner, 0);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

// Without the sword a tap is not even heard. The sword is not used up: it stays selected.
bool Stage33::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying || !touchUsesItem(touch, kSwordItem, barrel_, kBarrelMargin)) {
        return false;
    }
    thrustSword();
    // Leaving kStatePlaying makes onTouchBegan refuse further taps, so a second sword or flight
    // cannot start. The sequence needs 0.15 + 0.8 = 0.95 s before it sets the next state, so it
    // cannot be overtaken by this line.
    setState(kStateFlying);
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage33::update(float dt) {
    switch (state) {
        case kStatePlaying:
        case kStateFlying:
            break;
        case kStateFlown:
            time += dt;
            if (time > kAfterFlightSeconds) setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

// --- The defeat -------------------------------------------------------------------------------

void Stage33::thrustSword() {
    playSound(se_pot);
    addByTopLeft(*this, engine::Sprite::create(kSheet, kSwordRect), kSwordCorner, 0);
    // The flight starts fast and slows down. His top edge starts at 480 - 222 = 258, so 400 points
    // take it to 658, well above the 480-point screen.
    hero_->runAction(engine::Sequence::create(
        engine::DelayTime::create(kLaunchDelay),
        engine::CallBlock::create([] { playSound(se_fall); }),
        engine::EaseExponentialOut::create(engine::MoveBy::create(kFlightSeconds, kFlight)),
        engine::CallBlock::create([this] { setState(kStateFlown); })));
}
