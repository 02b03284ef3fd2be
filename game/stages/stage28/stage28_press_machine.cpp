/*
 * Moves the press head in two ways: a finger's drag sets its height directly, and a tagged action
 * drops it once the finger is gone. manualUpdate() chooses between them and does nothing in the
 * falling state, so a new drag can't disturb a fall. touchDown(), the last step of the fall,
 * reports the landing and lets the head be dragged again.
 */
#include "game/stages/stage28/stage28_press_machine.h"

#include "engine/actions/action_ease.h"
#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/base/ref.h"
#include "engine/input/touch.h"
#include "game/stages/stage28/stage28_press_machine_delegate.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kSheet = "lv28_obj.png";
constexpr engine::Rect kPressRect{400, 0, 112, 360};
}  // namespace

Stage28PressMachine* Stage28PressMachine::create() {
    return engine::create<Stage28PressMachine>();
}

bool Stage28PressMachine::init() {
    return initWithFile(kSheet, kPressRect);
}

void Stage28PressMachine::manualUpdate(float dt, engine::Touch* touch) {
    if (state != kStateHeld) return;
    if (touch) {
        followDrag(dt, *touch);
    } else if (getPositionY() > originalPos_.y && doPress()) {
        setState(kStateFalling);
    }
}

// Small drags leave the head on the ground; it never rises above kHighest.
void Stage28PressMachine::followDrag(float dt, const engine::Touch& touch) {
    const float rest = originalPos_.y;
    // The drag counts from where the finger first touched. With the rest at 160, a drag of 30
    // leaves y at 160, 100 gives 260, 150 gives 310 and adds time, and 300 stops at 328 and adds
    // time too.
    float y = rest + (touch.getLocation().y - touch.getStartLocation().y);
    if (y < rest + kDeadZone) {
        upperTimer_ = 0;
        y = rest;
    } else if (y > rest + kHighest) {
        y = rest + kHighest;
        upperTimer_ += dt;
    } else if (y >= rest + kHighEnough) {
        upperTimer_ += dt;
    } else {
        upperTimer_ = 0;
    }
    setPositionY(y);
}

bool Stage28PressMachine::doPress() {
    if (getActionByTag(kPressActionTag)) return false;
    // The time grows with the height: 168 points take 168 / 600 = 0.28 seconds. The easing keeps
    // that length but starts slowly and ends fast.
    const float seconds = (getPositionY() - originalPos_.y) / kFallSpeed;
    engine::Action* fall = engine::Sequence::create(
        engine::DelayTime::create(kFallDelay),
        engine::EaseIn::create(engine::MoveTo::create(seconds, originalPos_), kFallEaseRate),
        engine::CallBlock::create([this] { touchDown(); }));
    fall->setTag(kPressActionTag);
    runAction(fall);
    if (delegate_) delegate_->pressMachineOnPressStart();
    return true;
}

void Stage28PressMachine::touchDown() {
    if (delegate_) {
        playSound(se_metalhit);
        delegate_->pressMachineOnTouchDown();
    }
    // Set last, so the state is still falling while the delegate handles the landing.
    setState(kStateHeld);
}
