#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "hosts/desktop/script/script_step.h"

namespace desktop {

// A careless player: random taps, drags, several fingers at once, pinches, tilts, pauses, losing
// and regaining the focus (now and then in the middle of a drag) and back-key presses, anywhere on
// the design area. Its generator is its own, so the game's random
// numbers are the same with or without it; the same seed gives the same gestures.
class Monkey {
  public:
    // InStage: never the back key, and no gesture starts on the top buttons of a stage (back to
    // the stage select, share, more games), so the monkey plays the stage it is in and the ones
    // a clear runs on to.
    enum class Reach { WholeGame, InStage };

    explicit Monkey(uint32_t seed, Reach reach = Reach::WholeGame);

    // The next gesture as primitive steps; every finger it puts down it lifts again, and every
    // focus it loses it regains in the same frame.
    std::vector<ScriptStep> nextGesture();
    // A gesture cut short after its first `played` steps (the run reached its end) leaves fingers
    // down: the steps that lift them where they last were.
    static std::vector<ScriptStep> liftsAfter(const std::vector<ScriptStep>& gesture,
                                              size_t played);

  private:
    double uniform(double low, double high);
    int whole(int low, int high);
    double pointX();
    double pointY();
    // A point where a gesture may start.
    std::pair<double, double> startPoint();

    void taps(std::vector<ScriptStep>& out);
    void drag(std::vector<ScriptStep>& out);
    void fingers(std::vector<ScriptStep>& out);
    void pinch(std::vector<ScriptStep>& out);
    void tilt(std::vector<ScriptStep>& out);
    void pause(std::vector<ScriptStep>& out);
    void focusLoss(std::vector<ScriptStep>& out);

    std::mt19937 generator_;
    Reach reach_;
};

}  // namespace desktop
