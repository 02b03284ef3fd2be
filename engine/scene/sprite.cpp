/*
 * Turns a rectangle of a texture sheet into a single quad on the render queue. The file, texture
 * and frame initialisers all end in initWithTexture(texture, rect), which resets the node, stores
 * the texture and takes the content size from the rect. A change of texture, rect or flip just
 * clears texCoordsValid_; the next visible draw works the coordinates out again and keeps them for
 * later frames.
 */
#include "engine/scene/sprite.h"

#include <utility>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite_frame.h"

namespace engine {

// Points times the content scale give pixels, and pixels over the texture's size give the
// coordinates. At scale 2 on a texture 256 pixels wide, a rect from x 32 to 96 gives left 0.25 and
// right 0.75; flipX swaps the two. `out` is written only on success.
bool textureCoordsOf(const Texture* texture, const Rect& source, bool flipX, bool flipY,
                     QuadTexCoords& out) {
    const float scale = texture->getContentScale();
    const float pw = static_cast<float>(texture->getPixelsWide());
    const float ph = static_cast<float>(texture->getPixelsHigh());
    if (pw <= 0 || ph <= 0) return false;
    float left = source.getMinX() * scale / pw, right = source.getMaxX() * scale / pw;
    // Sheet rows run downwards, so the bottom of the quad takes the rect's larger y.
    float top = source.getMinY() * scale / ph, bottom = source.getMaxY() * scale / ph;
    if (flipX) std::swap(left, right);
    if (flipY) std::swap(top, bottom);
    out = {left, right, top, bottom};
    return true;
}

void addTexturedQuad(RenderQueue& queue, Texture* texture, BlendMode blend, const Rect& source,
                     const Rect& target, const AffineTransform& nodeToWorld, Color4B color,
                     bool flipX, bool flipY) {
    QuadTexCoords coords;
    if (!textureCoordsOf(texture, source, flipX, flipY, coords)) return;
    addTexturedQuadWithCoords(queue, texture, blend, coords, target, nodeToWorld, color);
}

void addTexturedQuadWithCoords(RenderQueue& queue, Texture* texture, BlendMode blend,
                               const QuadTexCoords& coords, const Rect& target,
                               const AffineTransform& nodeToWorld, Color4B color) {
    Quad quad;
    quad.texture = texture;
    quad.blend = blend;
    quad.rect = target;
    quad.coords = coords;
    quad.color = color;
    quad.transform = nodeToWorld;
    queue.addQuad(quad);
}

Sprite* Sprite::create(const std::string& file) {
    return engine::create<Sprite>(file);
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return engine::create<Sprite>(file, rect);
}

Sprite* Sprite::createWithTexture(Texture* texture) {
    Sprite* sprite = new Sprite();
    if (sprite->initWithTexture(texture)) {
        sprite->autorelease();
        return sprite;
    }
    // A failed sprite never reached the autorelease pool, so it is deleted directly.
    delete sprite;
    return nullptr;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect) {
    return engine::create<Sprite>(texture, rect);
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    Sprite* sprite = new Sprite();
    if (sprite->initWithSpriteFrame(frame)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    texture_ = nullptr;
    setTextureRect(RectZero);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    return texture && initWithTexture(texture);
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture* texture = TextureCache::shared().addImage(file);
    return texture && initWithTexture(texture, rect);
}

bool Sprite::initWithTexture(Texture* texture) {
    if (!texture) return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, {0, 0, size.width, size.height});
}

bool Sprite::initWithTexture(Texture* texture, const Rect& rect) {
    // Sprite::init is named in full so that a subclass's override is not run from here. It must
    // come first, because it clears the texture and rect that the next lines set.
    if (!texture || !Sprite::init()) return false;
    texture_ = texture;
    texCoordsValid_ = false;
    setTextureRect(rect);
    return true;
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    return frame && initWithTexture(frame->getTexture(), frame->getRect());
}

void Sprite::setTextureRect(const Rect& rect) {
    rect_ = rect;
    texCoordsValid_ = false;
    setContentSize(rect.size);
}

void Sprite::setTexture(Texture* texture) {
    texture_ = texture;
    texCoordsValid_ = false;
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect());
}

// Compares contents, not identity: two frames with the same texture and rect both count as
// displayed.
bool Sprite::isFrameDisplayed(const SpriteFrame* frame) const {
    return frame && frame->getTexture() == texture_.get() && frame->getRect() == rect_;
}

void Sprite::draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
                  uint8_t displayedOpacity) {
    if (!texture_ || displayedOpacity == 0 || rect_.size.width <= 0 || rect_.size.height <= 0)
        return;
    Texture* texture = texture_.get();
    // The flag covers changes made through this sprite; the other tests catch a texture reloaded
    // underneath it. At scale 1, a rect from x 0 to 64 ends at 0.5 on a texture 128 pixels wide,
    // but at 0.25 on one of 256.
    if (!texCoordsValid_ || texCoordsWide_ != texture->getPixelsWide() ||
        texCoordsHigh_ != texture->getPixelsHigh() ||
        texCoordsScale_ != texture->getContentScale()) {
        // On failure the remembered size, scale and flag stay as they were, so the next draw tries
        // again.
        if (!textureCoordsOf(texture, rect_, flipX_, flipY_, texCoords_)) return;
        texCoordsWide_ = texture->getPixelsWide();
        texCoordsHigh_ = texture->getPixelsHigh();
        texCoordsScale_ = texture->getContentScale();
        texCoordsValid_ = true;
    }
    const Color3B c = getColor();
    // The target takes its size from the texture rect, so changing the content size alone does not
    // stretch the picture.
    addTexturedQuadWithCoords(queue, texture, blend_, texCoords_,
                              {0, 0, rect_.size.width, rect_.size.height}, nodeToWorld,
                              {c.r, c.g, c.b, displayedOpacity});
}

}  // namespace engine
