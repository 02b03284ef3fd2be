#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {
namespace text {
class FontCache;
class FontLocator;
}  // namespace text

// Draws nothing and records what it was asked, for headless runs and tests. Image sizes are
// read from the PNG header, so sprites made from whole files get their real size. Its textures
// hold no objects, but it keeps them in its registry as every backend does.
class NullRenderer : public Renderer {
  public:
    struct Frame {
        size_t commands = 0;
        size_t quads = 0;
    };

    NullRenderer();
    ~NullRenderer() override;
    // From now on text is measured in the fonts that `locator` finds, to the pixel as the
    // drawing backends set it (the headless runner); until then by a rough metric that needs
    // no font.
    void measureWith(std::unique_ptr<text::FontLocator> locator);

    bool loadTexture(Texture& texture, const std::string& fullPath, float contentScale) override;
    void makePlaceholder(Texture& texture, float contentScale) override;
    Size measureText(const std::string& text, const std::string& fontName, float fontSize) override;
    TextImage renderText(const std::string& text, const std::string& fontName, float fontSize,
                         float contentScale) override;
    void drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                   Size frameSize) override;
    void drawOver(const RenderQueue&, Size, Rect, Size) override {}

    const std::vector<std::string>& loadedFiles() const { return loaded_; }
    const Frame& lastFrame() const { return last_; }
    size_t framesDrawn() const { return framesDrawn_; }

  protected:
    void releaseTexture(Texture&, void*) override {}

  private:
    std::vector<std::string> loaded_;
    Frame last_;
    size_t framesDrawn_ = 0;
    std::unique_ptr<text::FontCache> fonts_;
};

// Width and height of a PNG file from its header; false when it is not a readable PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace engine
