#pragma once

#include <atomic>

#include "engine/base/geometry.h"

// The screen metrics the Java advertising views read to place themselves over the game's
// drawing area. Written once at launch on the game's thread; read from any Java thread, which
// reads a metric only once it has seen the setup finished (publishedMetric).
class ScreenSetting {
  public:
    // Reads the engine's view; `offsetY` in design points raises the origin.
    static void setup(float offsetY);
    // From any thread; true means every metric is written and visible to the caller.
    static bool isSetupFinished() { return _setupFinished.load(std::memory_order_acquire); }
    // For a thread other than the game's: the metric once the setup has finished, its initial
    // value (0) before, without reading what the setup may be writing.
    static float publishedMetric(const float& metric) { return isSetupFinished() ? metric : 0; }
    static engine::Point convertDesignToScreen(const engine::Point& point);

    static engine::Size _frameSize;
    static engine::Size _designResolution;
    static float _contentScale;
    static engine::Point _scale;
    static engine::Point _origin;
    // Stored last by setup with release ordering, so a reader that loads true with acquire
    // ordering sees every metric.
    static std::atomic<bool> _setupFinished;
};
