/*
 * Fits the design area into the frame and converts points between the two. Both size setters end
 * in update(), which recomputes the scale and viewport that the conversions read.
 */
#include "engine/platform/view.h"

#include <algorithm>

namespace engine {

View& View::shared() {
    static View view;
    return view;
}

void View::setFrameSize(float width, float height) {
    frameSize_ = {width, height};
    // Until a design size is set, it follows the frame, giving scale 1.
    if (!hasDesign_) designSize_ = frameSize_;
    update();
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy) {
    designSize_ = {width, height};
    hasDesign_ = true;
    update();
}

void View::update() {
    if (designSize_.width <= 0 || designSize_.height <= 0 || frameSize_.width <= 0 ||
        frameSize_.height <= 0) {
        // Scale 1 keeps the conversions' divisions defined while a size is missing.
        scaleX_ = scaleY_ = 1;
        viewPort_ = {0, 0, frameSize_.width, frameSize_.height};
        return;
    }
    // The smaller ratio fits both ways: design 480×320 in frame 960×800 gives 2, with 80-pixel
    // bars above and below.
    const float scale =
        std::min(frameSize_.width / designSize_.width, frameSize_.height / designSize_.height);
    scaleX_ = scaleY_ = scale;
    const float w = designSize_.width * scale, h = designSize_.height * scale;
    viewPort_ = {(frameSize_.width - w) / 2, (frameSize_.height - h) / 2, w, h};
}

Point View::pixelToDesignView(Point pixel) const {
    // The letterbox is symmetric, so the top offset equals the viewport's lower offset.
    return {(pixel.x - viewPort_.origin.x) / scaleX_, (pixel.y - viewPort_.origin.y) / scaleY_};
}

Point View::designViewToPixel(Point point) const {
    return {point.x * scaleX_ + viewPort_.origin.x, point.y * scaleY_ + viewPort_.origin.y};
}

}  // namespace engine
