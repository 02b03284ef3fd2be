#pragma once

#include <string>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture_registry.h"

namespace engine {

class Texture;

// Text rendered once for a label: the texture and its size in points. The picture is as wide as
// the measured text and as tall, or taller where glyphs reach below the last row (descenders):
// its top is the top of the label's box.
struct TextImage {
    RefPtr<Texture> texture;
    Size size;
};

// A drawing backend. One is current at a time (the host picks it); textures and text go
// through it so that headless runs need no display. Every texture it fills is in its registry.
class Renderer {
  public:
    Renderer() : textures_(*this) {}
    // A backend releases its textures (textures().releaseAll()) in its own destructor; any left
    // then are only detached.
    virtual ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer* current();
    // Not owned. The host or test sets one before any texture is made.
    static void setCurrent(Renderer* renderer);

    // Fills `texture` from the image at `fullPath`, loaded at `contentScale`. False when the
    // file is missing or unreadable.
    virtual bool loadTexture(Texture& texture, const std::string& fullPath, float contentScale) = 0;
    // Fills `texture` with the visible stand-in for a missing image.
    virtual void makePlaceholder(Texture& texture, float contentScale) = 0;

    // The size `text` takes in points at `fontSize` points ("\n" breaks lines).
    virtual Size measureText(const std::string& text, const std::string& fontName,
                             float fontSize) = 0;
    // Text drawn in white (labels tint it), rasterised at `fontSize` × `contentScale` pixels.
    virtual TextImage renderText(const std::string& text, const std::string& fontName,
                                 float fontSize, float contentScale) = 0;

    // One frame: the design size, the letterbox viewport in pixels and the frame's commands.
    virtual void drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                           Size frameSize) = 0;
    // The same over the frame drawn last, without clearing it first (a host's marks over the
    // game's picture).
    virtual void drawOver(const RenderQueue& queue, Size designSize, Rect viewPort,
                          Size frameSize) = 0;

    // The textures whose objects this renderer holds.
    TextureRegistry& textures() { return textures_; }
    const TextureRegistry& textures() const { return textures_; }

  protected:
    friend class TextureRegistry;
    // Frees what `handle` holds for `texture`, which no longer has an owner: it is going, or
    // another renderer takes it over, or this one fills it again.
    virtual void releaseTexture(Texture& texture, void* handle) = 0;

  private:
    TextureRegistry textures_;
};

}  // namespace engine
