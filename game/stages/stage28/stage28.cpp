#include "game/stages/stage28/stage28.h"

#include "engine/scene/layer.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/flatten.h"
#include "game/stages/common/top_left_corner.h"
#include "game/stages/stage28/hero28.h"
#include "game/stages/stage28/stage28_press_machine.h"
#include "game/util/node_helper.h"

namespace {
constexpr int kStageIndex = 27;
constexpr const char* kSheet = "lv28_obj.png";

constexpr engine::Rect kBoxRect{64, 0, 48, 40};
constexpr engine::Point kBoxTopLeft{40, 168};
constexpr int kBoxZ = 0;

// The press stands on its head, 40 points of it below the anchor: at rest the head's bottom
// edge is on the ground at y 120, over the box.
constexpr float kPressFootHeight = 40;
constexpr engine::Point kPressRest{8, 160};
constexpr engine::Size kPressMargin{16, 16};
constexpr int kPressZ = 2;
constexpr int kHeroZ = 0;

constexpr float kFlattenSeconds = 0.2f;
constexpr float kAfterFlattenDelay = 1.0f / 3.0f;
}  // namespace

// --- Set-up -----------------------------------------------------------------------------------

bool Stage28::init(GameProc* host) {
    if (!Game::init(host, kStageIndex)) return false;
    setTouchMode(engine::TouchMode::OneByOne);
    setTouchPriority(0);
    setTouchEnabled(true);

    backgroundLayer_ = engine::create<engine::Layer>();
    addBackgrounds(backgroundLayer_, "mainbg_up3.png", "mainbg_low3.png");
    addChild(backgroundLayer_, 0);

    addByTopLeft(*this, engine::Sprite::create(kSheet, kBoxRect), kBoxTopLeft, kBoxZ);
    if (!addPress()) return false;

    hero28_ = engine::create<Hero28>(kStageIndex, pressOriginalPos_);
    if (!hero28_) return false;
    hero_ = hero28_;
    addChild(hero28_, kHeroZ);
    return true;
}

bool Stage28::addPress() {
    pressMachine_ = Stage28PressMachine::create();
    if (!pressMachine_) return false;
    const engine::Size& size = pressMachine_->getContentSize();
    // An anchor is a fraction of the size: 40 points of a 360-point-high image give 40 / 360,
    // about 0.11.
    pressMachine_->setAnchorPoint({0, kPressFootHeight / size.height});
    pressMachine_->setPosition(kPressRest);
    pressOriginalPos_ = kPressRest;
    pressMachine_->setOriginalPos(pressOriginalPos_);
    pressMachine_->setDelegate(this);
    addChild(pressMachine_, kPressZ);
    return true;
}

// --- Input ------------------------------------------------------------------------------------

// The screen's top-left button lies inside the press's box; its menu comes first and keeps the
// touches it takes. One finger holds the press: the drag is measured from its own start, so a
// second finger taking it over would drop the head at once, without a fall.
bool Stage28::onTouchBegan(engine::Touch* touch) {
    if (state != kStatePlaying || activeTouch_) return false;
    if (pressMachine_->state != Stage28PressMachine::kStateHeld) return false;
    if (!NodeHelper::touchInNode(pressMachine_, touch, kPressMargin)) return false;
    activeTouch_ = touch;
    return true;
}

void Stage28::onTouchMoved(engine::Touch*) {}

// Only the finger that holds the press lets it go.
void Stage28::onTouchEnded(engine::Touch* touch) {
    if (touch == activeTouch_) activeTouch_ = nullptr;
}

void Stage28::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

void Stage28::pressMachineOnPressStart() {
    hero28_->pressMachineStart();
}

// Only a hero already at the box is crushed: one still on his way has turned back.
void Stage28::pressMachineOnTouchDown() {
    shake_.start();
    if (hero28_->state != Hero28::kStateAtBox) return;
    crushHero();
    setState(kStateCrushed);
}

// --- Per frame --------------------------------------------------------------------------------

void Stage28::update(float dt) {
    switch (state) {
        case kStatePlaying:
            pressMachine_->manualUpdate(dt, activeTouch_);
            if (pressMachine_->getUpperTimer() > kLureSeconds) {
                // Starting again from 0 makes every lure cost a fresh two seconds; moveToBox()
                // ignores it unless he waits at A. His walk takes about 0.67 seconds more, so the
                // press must stay up some 2.7 seconds in all: letting go earlier turns him back.
                pressMachine_->setUpperTimer(0);
                hero28_->moveToBox();
            }
            break;
        case kStateCrushed:
            if (phase == kPhaseFlattened) {
                time += dt;
                if (time > kClearDelay) setState(kStateCleared);
            }
            break;
        default:
            Game::update(dt);
            return;
    }
    // Both states above reach this line, so the shake begun by a crushing landing plays on after
    // the state has changed.
    updateShakeBG(dt);
}

void Stage28::updateShakeBG(float dt) {
    shake_.update(dt, backgroundLayer_);
}

// --- The defeat -------------------------------------------------------------------------------

void Stage28::crushHero() {
    hero28_->die();
    hero28_->runAction(
        createFlattenAction(kFlattenSeconds, kAfterFlattenDelay, createNextPhaseAction()));
}
