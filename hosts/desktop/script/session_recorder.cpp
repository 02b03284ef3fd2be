/*
 * Turns live input into script lines and passes them to the sink one at a time. Frames are only
 * counted as they pass; the next line that goes through write first puts out that count, which
 * keeps events and frames in their order. start comes first and finish last, after which write and
 * frame do nothing.
 */
#include "hosts/desktop/script/session_recorder.h"

#include "hosts/desktop/common/number_text.h"

namespace desktop {

using Phase = engine::TouchDispatcher::Phase;

void SessionRecorder::write(const std::string& line) {
    if (finished_) return;
    if (untoldFrames_ > 0) {
        sink_("frames " + std::to_string(untoldFrames_));
        untoldFrames_ = 0;
    }
    sink_(line);
}

void SessionRecorder::start(uint32_t seed, const std::string& launchFlags) {
    sink_("# A session played in the milkatos window: milkatos --headless --script FILE, with the");
    sink_("# flags below and a new save folder, plays it again to the same event log.");
    if (!launchFlags.empty()) sink_("# flags: " + launchFlags);
    sink_("seed " + std::to_string(seed));
}

// The replay turns the script's point back into a view point through float arithmetic; each
// number is written as short as still gives the very same float there.
void SessionRecorder::touch(Phase phase, int finger, engine::Point viewPoint, float designHeight) {
    const char* command = phase == Phase::Began   ? "down"
                          : phase == Phase::Moved ? "move"
                          : phase == Phase::Ended ? "up"
                                                  : nullptr;
    if (!command) return;
    const float vx = viewPoint.x, vy = viewPoint.y;
    const double height = designHeight;
    const std::string x =
        decimalText(vx, [vx](double back) { return static_cast<float>(back) == vx; });
    // Turns y up: with a design height of 480, a view y of 100 is written as 380, and the check
    // repeats the replay's 480 - 380 to see that 100 comes back.
    const std::string y = decimalText(
        height - vy, [vy, height](double back) { return static_cast<float>(height - back) == vy; });
    write(std::string(command) + " " + std::to_string(finger) + " " + x + " " + y);
}

void SessionRecorder::accel(double x, double y, double z) {
    // A first reading of 0, 0, -1 writes nothing, as the fields start with it.
    if (x == x_ && y == y_ && z == z_) return;
    x_ = x;
    y_ = y;
    z_ = z;
    write("accel " + decimalText(x) + " " + decimalText(y) + " " + decimalText(z));
}

void SessionRecorder::back() {
    write("back");
}

void SessionRecorder::focus(bool gained) {
    write(gained ? "focus" : "unfocus");
}

void SessionRecorder::comment(const std::string& text) {
    write("# " + text);
}

void SessionRecorder::frame() {
    if (!finished_) ++untoldFrames_;
}

void SessionRecorder::finish() {
    // Must come before the flag is set, or write would drop the quit and the frames counted since
    // the last line.
    write("quit");
    finished_ = true;
}

}  // namespace desktop
