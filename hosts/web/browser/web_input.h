#pragma once

#include <array>
#include <string>

namespace web {

// The page's input as the phone's: every finger of the canvas's touch events (a browser's touch
// identifier keeps its finger from down to up or cancel), the mouse as finger 0 while a button
// is held, Escape as the back key, and devicemotion's accelerationIncludingGravity as the
// accelerometer. Positions go to the director in canvas pixels, origin top left.
//
// The accelerometer in g, as the game reads it (lying flat on its back: 0 0 -1): the browser
// reports m/s² with the axes of the screen held upright (x to the right, y up, z out of the
// screen) and, lying flat, +9.81 on z, so the game's reading is minus the browser's divided by
// 9.81 on every axis.
class WebInput {
  public:
    explicit WebInput(const std::string& canvas);
    // Every finger down is cancelled (the page was hidden).
    void cancelAll();

    static constexpr int kFingers = 10;

  private:
    std::string canvas_;
    std::array<long, kFingers> identifiers_{};  // the browser's identifier of each finger, or -1
};

}  // namespace web
