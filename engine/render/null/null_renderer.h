#pragma once

#include <string>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// Draws nothing and records what it was asked, for headless runs and tests. Image sizes are
// read from the PNG header, so sprites made from whole files get their real size. Its textures
// hold no objects, but it keeps them in its registry as every backend does.
class NullRenderer : public Renderer {
  public:
    struct Frame {
        size_t commands = 0;
        size_t quads = 0;
    };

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
};

// Width and height of a PNG file from its header; false when it is not a readable PNG.
bool readPngSize(const std::string& path, int& width, int& height);

}  // namespace engine
