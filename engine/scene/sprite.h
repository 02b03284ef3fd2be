#pragma once

#include <string>

#include "engine/base/geometry.h"
#include "engine/render/render_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

class SpriteFrame;

// False when the texture has no pixels.
bool textureCoordsOf(const Texture* texture, const Rect& source, bool flipX, bool flipY,
                     QuadTexCoords& out);

// A rectangle of a texture. Texture rects are in points of the sheet with the origin at the
// sheet's top-left corner (y down), as image editors show them; the content size is the rect's
// size and the default anchor is the centre. Colour and opacity tint the picture.
class Sprite : public Node {
  public:
    // Null when the image cannot be loaded (only in the texture cache's strict mode).
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    // A null texture gives null.
    static Sprite* createWithTexture(Texture* texture);
    static Sprite* createWithTexture(Texture* texture, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);

    // An empty sprite: no texture, rect (0, 0, 0, 0).
    bool init() override;
    bool init(const std::string& file) { return initWithFile(file); }
    bool init(const std::string& file, const Rect& rect) { return initWithFile(file, rect); }
    bool init(Texture* texture, const Rect& rect) { return initWithTexture(texture, rect); }
    // The whole image. False when it cannot be loaded.
    virtual bool initWithFile(const std::string& file);
    virtual bool initWithFile(const std::string& file, const Rect& rect);
    virtual bool initWithTexture(Texture* texture);
    virtual bool initWithTexture(Texture* texture, const Rect& rect);
    virtual bool initWithSpriteFrame(SpriteFrame* frame);

    // Shows another part of the sheet; the content size becomes the rect's size and the anchor
    // keeps its normalised value. A rect of (0, 0, 0, 0) is legal and draws nothing.
    virtual void setTextureRect(const Rect& rect);
    const Rect& getTextureRect() const { return rect_; }
    // Keeps the texture rect. The texture is retained.
    virtual void setTexture(Texture* texture);
    Texture* getTexture() const { return texture_.get(); }
    // Texture and rect of the frame.
    void setDisplayFrame(SpriteFrame* frame);
    bool isFrameDisplayed(const SpriteFrame* frame) const;

    // Mirror the picture only; the content box, anchor and bounding box do not change.
    void setFlipX(bool flip) {
        flipX_ = flip;
        texCoordsValid_ = false;
    }
    bool isFlipX() const { return flipX_; }
    void setFlipY(bool flip) {
        flipY_ = flip;
        texCoordsValid_ = false;
    }
    bool isFlipY() const { return flipY_; }

    void setBlendMode(BlendMode mode) { blend_ = mode; }
    BlendMode getBlendMode() const { return blend_; }

    // One quad; nothing when there is no texture, the rect is empty or the opacity is 0.
    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
              uint8_t displayedOpacity) override;

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
    bool flipX_ = false;
    bool flipY_ = false;
    BlendMode blend_ = BlendMode::Alpha;
    // The rect in texture coordinates, kept until the texture, the rect or a flip changes (and
    // checked against the texture's size and scale, which a reloaded texture may change).
    QuadTexCoords texCoords_;
    int texCoordsWide_ = 0;
    int texCoordsHigh_ = 0;
    float texCoordsScale_ = 0;
    bool texCoordsValid_ = false;
};

// `source` (sheet points, origin top left) of `texture` drawn over `target` (node points, origin
// lower left) under `nodeToWorld`. Shared by everything that draws sheet
// rectangles.
void addTexturedQuad(RenderQueue& queue, Texture* texture, BlendMode blend, const Rect& source,
                     const Rect& target, const AffineTransform& nodeToWorld, Color4B color,
                     bool flipX = false, bool flipY = false);
// The same with the texture coordinates already worked out by textureCoordsOf.
void addTexturedQuadWithCoords(RenderQueue& queue, Texture* texture, BlendMode blend,
                               const QuadTexCoords& coords, const Rect& target,
                               const AffineTransform& nodeToWorld, Color4B color);

}  // namespace engine
