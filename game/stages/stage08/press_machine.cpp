/*
 * Runs a press as one action sequence: wait, drop, rest, climb back. The sequence's tag doubles as
 * the busy flag, so a second press is refused until it has ended. Callbacks between the moves tell
 * the delegate of the touch-down and of the start of the rise.
 */
#include "game/stages/stage08/press_machine.h"

#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "game/stages/stage08/press_machine_delegate.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kSheet = "lv08_obj.png";
constexpr engine::Rect kHeadRect{0, 72, 112, 168};
}  // namespace

PressMachine* PressMachine::create() {
    return engine::create<PressMachine>();
}

bool PressMachine::init() {
    return initWithFile(kSheet, kHeadRect);
}

bool PressMachine::doPress() {
    if (getActionByTag(kPressActionTag)) return false;
    // The start point is read here, before the head moves, so that the rise can return to it. The
    // touch-down comes 2/3 + 1/12 = 0.75 seconds after the press, and the whole cycle takes 19/12,
    // about 1.6 seconds.
    engine::Action* cycle = engine::Sequence::create(
        engine::DelayTime::create(kWindUpSeconds),
        engine::MoveBy::create(kStrokeSeconds, {0, -kStrokeLength}),
        engine::CallBlock::create([this] { touchDown(); }), engine::DelayTime::create(kRestSeconds),
        engine::CallBlock::create([this] { startRising(); }),
        engine::MoveTo::create(kRiseSeconds, getPosition()),
        engine::CallBlock::create([this] { ascending_ = false; }));
    cycle->setTag(kPressActionTag);
    runAction(cycle);
    if (delegate_) delegate_->pressMachineOnPressStart();
    return true;
}

void PressMachine::touchDown() {
    if (!delegate_) return;
    playSound(se_metalhit);
    delegate_->pressMachineOnTouchDown();
}

void PressMachine::startRising() {
    ascending_ = true;
    if (delegate_) delegate_->pressMachineOnUpStart(kRiseSeconds);
}
