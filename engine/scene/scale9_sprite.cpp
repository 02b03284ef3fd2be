/*
 * Draws a texture rectangle as a three by three grid whose caps keep their size while the middle
 * bands stretch. Initialisation stores the texture, rectangle and insets and takes the rectangle's
 * size as the content size; later resizing changes only the content size. Each draw works out the
 * bands afresh, so new insets or sizes need no rebuild.
 */
#include "engine/scene/scale9_sprite.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/sprite.h"

namespace engine {
namespace {

// Splits `length` into the three bands of a patch: the caps keep their size while there is
// room and shrink in proportion when there is not; the centre takes the rest.
void bands(float length, float capLow, float capHigh, float out[4]) {
    const float caps = capLow + capHigh;
    // Length 30 with caps 20 and 40 shrinks by 0.5, giving edges 0, 10, 10, 30: the centre is
    // empty and the caps meet.
    const float shrink = caps > length && caps > 0 ? length / caps : 1.0f;
    out[0] = 0;
    out[1] = capLow * shrink;
    out[2] = length - capHigh * shrink;
    out[3] = length;
}

}  // namespace

Scale9Sprite* Scale9Sprite::create(const std::string& file, const Rect& rect,
                                   const Rect& capInsets) {
    return engine::create<Scale9Sprite>(file, rect, capInsets);
}

Scale9Sprite* Scale9Sprite::create(const std::string& file) {
    Scale9Sprite* sprite = new Scale9Sprite();
    if (sprite->initWithFile(file)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}

bool Scale9Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets) {
    Texture* texture = TextureCache::shared().addImage(file);
    // The qualified call skips any subclass override of init().
    if (!texture || !Scale9Sprite::init()) return false;
    texture_ = texture;
    rect_ = rect;
    capInsets_ = capInsets;
    setContentSize(rect.size);
    return true;
}

bool Scale9Sprite::initWithFile(const std::string& file) {
    Texture* texture = TextureCache::shared().addImage(file);
    if (!texture) return false;
    const Size size = texture->getContentSize();
    // Zero insets select the middle third in centre().
    return initWithFile(file, {0, 0, size.width, size.height}, RectZero);
}

Rect Scale9Sprite::centre() const {
    if (capInsets_ == RectZero) {
        // A 90x60 rectangle gives a centre of (30, 20, 30, 20).
        const float w = rect_.size.width / 3, h = rect_.size.height / 3;
        return {w, h, w, h};
    }
    return capInsets_;
}

void Scale9Sprite::draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
                        uint8_t displayedOpacity) {
    if (!texture_ || displayedOpacity == 0) return;
    const Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0 || rect_.size.width <= 0 || rect_.size.height <= 0)
        return;
    const Rect c = centre();
    const float left = std::clamp(c.getMinX(), 0.0f, rect_.size.width);
    // Limited to what the left cap leaves, so the two never exceed the width. In a width of 100, a
    // centre from 30 to 120 gives left 30 and right 0.
    const float right = std::clamp(rect_.size.width - c.getMaxX(), 0.0f, rect_.size.width - left);
    const float top = std::clamp(c.getMinY(), 0.0f, rect_.size.height);
    const float bottom = std::clamp(rect_.size.height - c.getMaxY(), 0.0f, rect_.size.height - top);

    // Sheet bands run left to right and top to bottom; node bands left to right and bottom up.
    const float sheetX[4] = {0, left, rect_.size.width - right, rect_.size.width};
    const float sheetY[4] = {0, top, rect_.size.height - bottom, rect_.size.height};
    float nodeX[4], nodeY[4];
    // Caps of 30 in a width of 200 give edges 0, 30, 170, 200.
    bands(size.width, left, right, nodeX);
    // Node y grows upward, so the bottom cap is the low one here.
    bands(size.height, bottom, top, nodeY);

    const Color3B tint = getColor();
    const Color4B color{tint.r, tint.g, tint.b, displayedOpacity};
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            const Rect source{rect_.getMinX() + sheetX[col], rect_.getMinY() + sheetY[row],
                              sheetX[col + 1] - sheetX[col], sheetY[row + 1] - sheetY[row]};
            // Row 0 is the top of the sheet and takes the highest node band, from nodeY[2] to
            // nodeY[3].
            const Rect target{nodeX[col], nodeY[2 - row], nodeX[col + 1] - nodeX[col],
                              nodeY[3 - row] - nodeY[2 - row]};
            // Zero caps and a squeezed-out centre leave empty patches, which need no quad.
            if (source.size.width <= 0 || source.size.height <= 0) continue;
            if (target.size.width <= 0 || target.size.height <= 0) continue;
            addTexturedQuad(queue, texture_.get(), BlendMode::Alpha, source, target, nodeToWorld,
                            color);
        }
    }
}

}  // namespace engine
