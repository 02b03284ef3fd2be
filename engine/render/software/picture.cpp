#include "engine/render/software/picture.h"

namespace engine::software {

const Image* Picture::scaledTo(int width, int height) {
    if (width == image_.width() && height == image_.height()) return &image_;
    if (width <= 0 || height <= 0 || static_cast<long long>(width) * height > kLargestCopy)
        return nullptr;
    if (scaled_.width() != width || scaled_.height() != height) {
        scaled_ = Image();  // the old copy goes before the new one is made
        scaled_ = resampled(image_, width, height, sampling_);
    }
    return scaled_.width() > 0 ? &scaled_ : nullptr;
}

}  // namespace engine::software
