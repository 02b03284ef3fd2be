/*
 * Copies the engine view's sizes, scale and viewport origin into static metrics, publishes them to
 * other threads with a release store, and uses them to convert design points to screen points.
 */
#include "game/platform/screen_setting.h"

#include "engine/platform/view.h"

engine::Size ScreenSetting::_frameSize;
engine::Size ScreenSetting::_designResolution;
float ScreenSetting::_contentScale = 1.0f;
engine::Point ScreenSetting::_scale;
engine::Point ScreenSetting::_origin;
std::atomic<bool> ScreenSetting::_setupFinished{false};

void ScreenSetting::setup(float offsetY) {
    const engine::View& view = engine::View::shared();
    _frameSize = view.getFrameSize();
    _designResolution = view.getDesignResolutionSize();
    _contentScale = 1.0f;
    _scale = {view.getScaleX(), view.getScaleY()};
    const engine::Rect viewPort = view.getViewPortRect();
    _origin = {viewPort.origin.x, viewPort.origin.y + offsetY * _contentScale};
    // Must stay last: a metric written after it could be missed by a thread that already reads
    // true.
    _setupFinished.store(true, std::memory_order_release);
}

engine::Point ScreenSetting::convertDesignToScreen(const engine::Point& point) {
    // With scale 2, origin 10 and content scale 1, a design x of 100 becomes 210.
    return {(point.x * _scale.x + _origin.x) / _contentScale,
            (point.y * _scale.y + _origin.y) / _contentScale};
}
