#pragma once

#include <utility>

#include "engine/render/software/quad_blit.h"
#include "engine/render/software/triangles.h"

namespace engine::software {

// A texture's pixels as the software renderer keeps them, with one copy resampled to the size a
// frame shows them at: a window that is not the art's own size shows every upright picture
// scaled, and copying the resampled pixels one to a pixel costs far less than filtering them
// again each frame.
class Picture {
  public:
    Picture() = default;
    Picture(Image image, Sampling sampling) : image_(std::move(image)), sampling_(sampling) {}

    const Image& image() const { return image_; }
    // How the picture is filtered where it is scaled or turned.
    Sampling sampling() const { return sampling_; }

    // The image resampled to width × height pixels as `sampling` filters it (see resampled),
    // made the first time that size is asked for; the copy of another size is dropped then. The
    // image itself when the size is its own. Null when width × height exceeds kLargestCopy.
    const Image* scaledTo(int width, int height);

    // Pixels beyond which no copy is made (64 MB): such a picture is filtered as it is drawn.
    static constexpr long long kLargestCopy = 4096LL * 4096;

  private:
    Image image_;
    Sampling sampling_ = Sampling::Bilinear;
    Image scaled_;
};

}  // namespace engine::software
