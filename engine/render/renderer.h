#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/render_queue.h"

namespace engine {

class Texture;

// Text rendered once for a label: the texture and its size in points.
struct TextImage {
    RefPtr<Texture> texture;
    Size size;
};

// A drawing backend. One is current at a time (the host picks it); textures and text go
// through it so that headless runs need no display.
class Renderer {
  public:
    virtual ~Renderer();

    static Renderer* current();
    // Not owned. The host or test sets one before any texture is made.
    static void setCurrent(Renderer* renderer);

    // Fills `texture` from the image at `fullPath`, loaded at `contentScale`. False when the
    // file is missing or unreadable.
    virtual bool loadTexture(Texture& texture, const std::string& fullPath, float contentScale) = 0;
    // Fills `texture` with the visible stand-in for a missing image.
    virtual void makePlaceholder(Texture& texture, float contentScale) = 0;
    // Called by the texture's destructor.
    virtual void destroyTexture(Texture& texture) = 0;

    // The size `text` takes in points at `fontSize` points ("\n" breaks lines).
    virtual Size measureText(const std::string& text, const std::string& fontName,
                             float fontSize) = 0;
    // Text drawn in white (labels tint it), rasterised at `fontSize` × `contentScale` pixels.
    virtual TextImage renderText(const std::string& text, const std::string& fontName,
                                 float fontSize, float contentScale) = 0;

    // One frame: the design size, the letterbox viewport in pixels and the frame's commands.
    virtual void drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                           Size frameSize) = 0;
};

}  // namespace engine
