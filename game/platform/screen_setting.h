#pragma once

#include "engine/base/geometry.h"

// The screen metrics the Java advertising views read to place themselves over the game's
// drawing area. Written once at launch on the game's thread; read from any Java thread.
class ScreenSetting {
  public:
    // Reads the engine's view; `offsetY` in design points raises the origin.
    static void setup(float offsetY);
    static bool isSetupFinished() { return _setupFinished; }
    static engine::Point convertDesignToScreen(const engine::Point& point);

    static engine::Size _frameSize;
    static engine::Size _designResolution;
    static float _contentScale;
    static engine::Point _scale;
    static engine::Point _origin;
    // Written last by setup, so a reader that sees true sees every metric.
    static volatile bool _setupFinished;
};
