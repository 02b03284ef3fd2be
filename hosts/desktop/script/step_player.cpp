/*
 * Carries out script steps against the shared director and tells the caller when to stop. Frames
 * steps run the director frame by frame; the other kinds hand it input or go to the host callback.
 * The stop is asked for anew at each check, since it can move, and the nearer of it and the
 * deadline counts. down_ follows the fingers still down, so that Unfocus can cancel them before
 * the host acts.
 */
#include "hosts/desktop/script/step_player.h"

#include <algorithm>

#include "engine/base/clock.h"
#include "engine/platform/view.h"
#include "engine/scene/director.h"

namespace desktop {

using Phase = engine::TouchDispatcher::Phase;

StepPlayer::StepPlayer(std::function<uint64_t()> stopAt,
                       std::function<void(const ScriptStep&)> host)
    : stopAt_(std::move(stopAt)), host_(std::move(host)) {}

bool StepPlayer::play(const ScriptStep& step, uint64_t deadline) {
    engine::Director& director = engine::Director::shared();
    if (director.getFrameCount() >= std::min(deadline, stopAt_())) return false;
    switch (step.kind) {
        case ScriptStep::Kind::Frames:
            // True even when the last of these frames reaches the stop; the check above then
            // refuses the next step.
            return advance(step.frames, deadline);
        case ScriptStep::Kind::Touch:
            queueTouch(step);
            break;
        case ScriptStep::Kind::Accel:
            director.setAccelerometerReading(step.x, step.y, step.z);
            break;
        case ScriptStep::Kind::Back:
            director.queueBackKey();
            break;
        case ScriptStep::Kind::Solve:
            // Stamped with the frame it takes effect in, as the touches queued with it are.
            engine::Clock::setFrame(director.getFrameCount());
            host_(step);
            break;
        case ScriptStep::Kind::Unfocus:
            cancelFingers();
            host_(step);
            break;
        case ScriptStep::Kind::Focus:
        case ScriptStep::Kind::Quit:
            host_(step);
            break;
    }
    return director.getFrameCount() < std::min(deadline, stopAt_());
}

void StepPlayer::runToStop() {
    advance(UINT64_MAX, UINT64_MAX);
}

bool StepPlayer::advance(uint64_t frames, uint64_t deadline) {
    engine::Director& director = engine::Director::shared();
    for (uint64_t i = 0; i < frames; ++i) {
        if (director.getFrameCount() >= std::min(deadline, stopAt_())) return false;
        // The remaining frames are skipped and the step counts as played, so the script can go on,
        // say to a Focus step. runToStop returns here too, short of its stop.
        if (!director.isAnimating()) return true;
        director.stepFrame();
    }
    return true;
}

// Script points are design points with y up; a device reports pixels from the top left, and
// the director turns them back into design points through the same view.
void StepPlayer::queueTouch(const ScriptStep& step) {
    engine::Director& director = engine::Director::shared();
    const engine::View& view = engine::View::shared();
    const double height = director.getWinSize().height;
    const engine::Point viewPoint{static_cast<float>(step.x), static_cast<float>(height - step.y)};
    director.queueTouch(step.phase, step.finger, view.designViewToPixel(viewPoint));
    const bool stillDown = step.phase == Phase::Began || step.phase == Phase::Moved;
    // The finger indexes down_ directly, so it must be 0 to 9. Ended and Cancelled empty its slot.
    down_[step.finger] = stillDown ? std::optional<ScriptStep>(step) : std::nullopt;
}

void StepPlayer::cancelFingers() {
    for (std::optional<ScriptStep>& finger : down_) {
        if (!finger) continue;
        // A copy, because queueTouch empties the very slot that finger refers to.
        ScriptStep cancel = *finger;
        cancel.phase = Phase::Cancelled;
        queueTouch(cancel);
    }
}

}  // namespace desktop
