/*
 * Counts taps on a wall and a floor and turns them into damage. Touches only raise the counters;
 * the per-frame update compares them with a limit, resets them and changes the picture, so each
 * surface advances by at most one step per frame. The opened wall yields the twinkle, whose item
 * must be selected for taps on the floor to count. The last floor step leaves the playing state
 * and schedules the break; the hero's fall then moves the phase on, and the update goes through
 * the fallen state to the cleared one.
 */
#include "game/stages/stage14/stage14.h"

#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/common/pit_fall.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage14/twinkle_object14.h"
#include "game/util/node_helper.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr int kStageIndex = 13;
constexpr const char* kSheet = "lv14_obj.png";

constexpr engine::Rect kWallCrackRects[] = {{64, 0, 24, 32}, {96, 0, 24, 32}, {128, 0, 24, 32}};
constexpr int kWallCrackWholePicture = 0;
constexpr int kWallCrackCrackedPicture = 1;
constexpr int kWallCrackOpenPicture = 2;
constexpr engine::Point kWallCrackTopLeft{48, 368};
constexpr int kWallCrackZ = -3;

constexpr engine::Rect kFloorRects[] = {{160, 0, 96, 40}, {160, 48, 96, 40}, {160, 96, 96, 40}};
constexpr engine::Rect kFloorBrokenRect{160, 144, 96, 24};
constexpr engine::Point kFloorTopLeft{112, 200};
constexpr int kFloorZ = -3;
constexpr engine::Rect kFrontEdgeRect{160, 168, 96, 16};
constexpr engine::Point kFrontEdgeTopLeft{112, 176};
// Drawn over the falling hero at -2, but under the standing one at 0.
constexpr int kFrontEdgeZ = -1;

constexpr engine::Point kHeroTopLeft{132, 240};
constexpr int kHeroZ = 0;
// Between the floor and its front edge: the edge and the lower wall hide him as he drops.
constexpr int kFallingHeroZ = -2;

constexpr engine::Point kTwinkleTopLeft{52, 119};
constexpr int kTwinkleZ = 1;

constexpr engine::Size kTapMargin{16, 16};
// The wall counts more than this many taps per picture, the floor at least this many.
constexpr int kWallTapsPerPicture = 4;
// The wall compares with > 4 and the floor with >= 5, so both need five taps per step.
constexpr int kFloorTapsPerPicture = 5;

constexpr float kBreakDelay = 1.0f / 12.0f;
constexpr float kFallDelay = 1.0f / 3.0f;
constexpr float kFallSeconds = 0.5f;
constexpr engine::Point kFallDistance{0, -256};
constexpr float kAfterFallDelay = 0.25f;
constexpr PitFall kFall{kFallDelay, kFallSeconds, kFallDistance, kAfterFallDelay};

engine::Sprite* addPicture(engine::Node* parent, const engine::Rect& rect,
                           const engine::Point& topLeft, int z) {
    return addByTopLeft(*parent, engine::Sprite::create(kSheet, rect), topLeft, z);
}
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage14::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);
    addBackgrounds(this, "mainbg_up2.png", "mainbg_low2.png");

    wallCrack_ =
        addPicture(this, kWallCrackRects[kWallCrackWholePicture], kWallCrackTopLeft, kWallCrackZ);
    floor_ = addPicture(this, kFloorRects[0], kFloorTopLeft, kFloorZ);
    frontEdge_ = addPicture(this, kFrontEdgeRect, kFrontEdgeTopLeft, kFrontEdgeZ);
    if (!wallCrack_ || !floor_ || !frontEdge_) return false;
    // Shown by breakFloor, when the hero drops behind it.
    frontEdge_->setVisible(false);

    hero_ = engine::create<Hero>(kStageIndex);
    if (!hero_) return false;
    hero_->setPosition(positionFromTopLeft(*hero_, kHeroTopLeft.x, kHeroTopLeft.y));
    addChild(hero_, kHeroZ);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

bool Stage14::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying) return false;
    // An open wall takes no more taps, since no later step would use them up.
    if (wallStage_ < kCrackLast && NodeHelper::touchInNode(wallCrack_, touch, kTapMargin)) {
        playSound(se_attack);
        ++wallHits_;
    }
    if (touchUsesItem(touch, kItemId, floor_, kTapMargin)) {
        playSound(se_attack);
        ++floorHits_;
    }
    return true;
}

// --- Per frame --------------------------------------------------------------------------------

void Stage14::update(float dt) {
    switch (state) {
        case kStatePlaying:
            updateWallCrack(dt);
            if (getSelectedItem() == kItemId) updateFloorCrack(dt);
            break;
        case kStateFalling:
            // The last step of the fall action moves the phase on; the stage is cleared one frame
            // later, from the fallen state.
            if (phase == kPhaseFallen) setState(kStateFallen);
            break;
        case kStateFallen:
            setState(kStateCleared);
            break;
        default:
            Game::update(dt);
            break;
    }
}

void Stage14::updateWallCrack(float) {
    switch (wallStage_) {
        case kCrackStart:
            wallStage_ = kCrackWhole;
            break;
        case kCrackWhole:
            // The fifth tap shows the crack. The counter goes back to 0, so opening the wall takes
            // five more, ten in all.
            if (wallHits_ > kWallTapsPerPicture) {
                wallCrack_->setTextureRect(kWallCrackRects[kWallCrackCrackedPicture]);
                wallHits_ = 0;
                wallStage_ = kCrackCracked;
            }
            break;
        case kCrackCracked:
            if (wallHits_ > kWallTapsPerPicture) openWall();
            break;
        default:
            break;
    }
}

void Stage14::openWall() {
    playSound(se_break);
    wallCrack_->setTextureRect(kWallCrackRects[kWallCrackOpenPicture]);
    if (TwinkleObject14* twinkle = TwinkleObject14::create()) {
        twinkle->setPosition(positionFromTopLeft(*twinkle, kTwinkleTopLeft.x, kTwinkleTopLeft.y));
        addChild(twinkle, kTwinkleZ);
    }
    // The last stage stops both the counting of taps and the work in updateWallCrack, so the wall
    // opens once and makes no second twinkle.
    wallStage_ = kCrackLast;
}

void Stage14::updateFloorCrack(float) {
    if (floorStage_ == kCrackStart) {
        floorStage_ = kCrackWhole;
        return;
    }
    if (floorHits_ < kFloorTapsPerPicture) return;
    floorHits_ = 0;
    if (floorStage_ < kCrackLast) {
        ++floorStage_;
        // Stages count from 1 here and pictures from 0: five taps raise stage 1 to 2 and show
        // picture 1, five more raise it to 3 and show picture 2.
        floor_->setTextureRect(kFloorRects[floorStage_ - 1]);
        return;
    }
    // Reached at the fifteenth tap, when the floor already shows its last picture.
    floor_->runAction(
        engine::Sequence::create(engine::DelayTime::create(kBreakDelay),
                                 engine::CallBlock::create([this] { breakFloor(); })));
    // Set at once and not when the floor gives way: outside the playing state neither new taps nor
    // updateFloorCrack can schedule a second break during the delay.
    setState(kStateFalling);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage14::breakFloor() {
    playSound(se_break);
    floor_->setTextureRect(kFloorBrokenRect);
    frontEdge_->setVisible(true);
    // Puts him before the floor at -3 and behind the edge at -1. Without this he would stay at 0
    // and fall in front of the edge.
    reorderChild(hero_, kFallingHeroZ);
    hero_->runAction(createPitFallAction(kFall, createNextPhaseAction()));
}
