#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/image/rgba_image.h"
#include "engine/render/renderer.h"
#include "engine/render/software/frame_painter.h"
#include "engine/render/software/quad_blit.h"

namespace engine {

namespace text {
class FontCache;
class FontLocator;
}  // namespace text

// Draws with the software kernels into a pixel buffer of its own, which its host shows (a
// window's surface), reads back or saves (screenshots); needs no display and no GPU. It keeps
// every picture's and label's pixels, and a copy of each at the scale the frame shows it. Texture
// coordinates: v = 0 is the image's top row.
class SoftwareRenderer : public Renderer, private software::ImageSource {
  public:
    // A buffer of width × height pixels (at least 1 × 1); labels in the fonts `fonts` finds.
    SoftwareRenderer(int width, int height, std::unique_ptr<text::FontLocator> fonts);
    // Textures it holds are left empty, so they never call back into it.
    ~SoftwareRenderer() override;

    // A new buffer of width × height pixels (at least 1 × 1), black.
    void resize(int width, int height);
    int width() const { return target_.width; }
    int height() const { return target_.height; }
    // The last frame: 0xAARRGGBB words, rows from the top, every alpha 255.
    const software::PixelTarget& pixels() const { return target_; }

    // Takes the texture over with pixels decoded elsewhere (a picture decoded ahead), as
    // loadTexture would have. False, changing nothing, for an empty image.
    bool adoptPixels(Texture& texture, const RgbaImage& image, float contentScale);

    bool loadTexture(Texture& texture, const std::string& fullPath, float contentScale) override;
    // A magenta and black checkerboard, 1024 points square, shared by every missing image.
    void makePlaceholder(Texture& texture, float contentScale) override;
    // Measured at the texture cache's content scale, so it agrees with renderText there.
    Size measureText(const std::string& text, const std::string& fontName, float fontSize) override;
    TextImage renderText(const std::string& text, const std::string& fontName, float fontSize,
                         float contentScale) override;
    // Clears to black, then draws the design area into `viewPort` (pixels, origin lower left,
    // scaled when the buffer is not `frameSize` pixels). Nothing reaches the letterbox bars.
    void drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                   Size frameSize) override;
    void drawOver(const RenderQueue& queue, Size designSize, Rect viewPort,
                  Size frameSize) override;

    // The last frame as RGBA bytes, rows from the top.
    RgbaImage picture() const;
    // The last frame as a PNG. False, with a message naming the file, on failure.
    bool savePng(const std::string& path) const;

    int drawCallsLastFrame() const { return drawCalls_; }

  protected:
    void releaseTexture(Texture& texture, void* handle) override;

  private:
    software::SourceImage imageFor(Texture& texture) override;
    software::FrameMapping mapping(Size designSize, Rect viewPort, Size frameSize) const;

    std::vector<uint32_t> buffer_;
    software::PixelTarget target_;
    software::Picture placeholder_;
    std::unique_ptr<text::FontCache> fonts_;
    software::FramePainter painter_;
    int drawCalls_ = 0;
};

}  // namespace engine
