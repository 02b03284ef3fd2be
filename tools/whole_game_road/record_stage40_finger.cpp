// Records the finger of a player who follows the balls of stage 40, as script lines for the
// whole-game road (whole_game_road.py reads them from stage40_finger.txt), run in this folder:
//
//     ../../build/<dir>/tools/whole_game_road/milkatos_record_stage40_finger > stage40_finger.txt
//
// The player's eye is the stage's own unit-test steering (Stage40Steering). Nothing in the ball
// play is left to chance and the frame is a fixed 1/60 s, so the same finger moved on the same
// frames after the shot clears the stage again wherever it is reached, in the headless program
// as here. The finger's x is rounded to whole points, the values the script can give exactly,
// and those rounded values are what this run plays, so what it records is what it saw.
#include <cmath>
#include <cstdio>

#include "engine/input/touch_dispatcher.h"
#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "game/framework/game.h"
#include "game/stages/stage40/stage40.h"
#include "support/stage40_steering.h"
#include "support/stage_stand.h"

namespace {

using Phase = engine::TouchDispatcher::Phase;

constexpr int kFrameLimit = 60 * 900;
constexpr int kAimingFrames = 30;  // the road's piece waits half a second before the shot
constexpr float kShotY = 300;
constexpr float kFingerY = 30;  // below the bar, where nothing else takes a touch

void queueTouch(Phase phase, float x, float y) {
    engine::Director& director = engine::Director::shared();
    const float height = director.getWinSize().height;
    director.queueTouch(phase, 0, engine::View::shared().designViewToPixel({x, height - y}));
}

// Frames that pass with nothing new for the finger are written as one "frames N".
class Writer {
  public:
    void frame() { ++pending_; }
    void line(const char* format, long x, long y) {
        flush();
        std::printf(format, x, y);
    }
    void flush() {
        if (pending_ > 0) std::printf("frames %d\n", pending_);
        pending_ = 0;
    }

  private:
    int pending_ = 0;
};

}  // namespace

int main() {
    milkatos::test::BenchStand bench;
    Stage40* stage = bench.stand().start<Stage40>();
    if (!stage) return 1;

    std::printf("# the finger of a player who follows the balls, from record_stage40_finger.cpp\n");
    Writer out;
    for (int i = 0; i < kAimingFrames; ++i) {
        milkatos::test::BenchStand::frame();
        out.frame();
    }
    bool fingerDown = false;
    long fingerX = 0;
    int shots = 0;
    int frame = 0;
    for (; frame < kFrameLimit && stage->state != Game::kStateCleared; ++frame) {
        const Stage40Steering steering(*stage);
        const long x = std::lround(steering.fingerX());
        if (stage->state == Game::kStatePlaying && stage->phase == Stage40::kPhaseAiming) {
            if (fingerDown) {
                queueTouch(Phase::Ended, static_cast<float>(fingerX), kFingerY);
                out.line("up 0 %ld %ld\n", fingerX, static_cast<long>(kFingerY));
            }
            const long shotX = 200 + (shots % 5) * 10;
            queueTouch(Phase::Began, static_cast<float>(shotX), kShotY);
            out.line("down 0 %ld %ld\n", shotX, static_cast<long>(kShotY));
            fingerDown = true;
            fingerX = shotX;
            ++shots;
        } else if (fingerDown && x != fingerX) {
            queueTouch(Phase::Moved, static_cast<float>(x), kFingerY);
            out.line("move 0 %ld %ld\n", x, static_cast<long>(kFingerY));
            fingerX = x;
        }
        milkatos::test::BenchStand::frame();
        out.frame();
    }
    if (fingerDown) {
        queueTouch(Phase::Ended, static_cast<float>(fingerX), kFingerY);
        out.line("up 0 %ld %ld\n", fingerX, static_cast<long>(kFingerY));
    }
    out.frame();
    out.flush();
    std::fprintf(stderr, "%s after %d frames and %d shots\n",
                 stage->state == Game::kStateCleared ? "cleared" : "not cleared", frame, shots);
    return stage->state == Game::kStateCleared ? 0 : 1;
}
