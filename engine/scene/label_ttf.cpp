/*
 * Turns a string into one textured quad, with the work split in two. Setting up the label or
 * changing its text, font or size goes through measure(), which updates the content size at once,
 * so layout can rely on it, and marks the picture stale. The picture is rendered later, in draw(),
 * so several changes between two frames cost one rendering.
 */
#include "engine/scene/label_ttf.h"

#include "engine/render/texture.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"

namespace engine {

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return engine::create<LabelTTF>(text, fontName, fontSize);
}

bool LabelTTF::init(const std::string& text, const std::string& fontName, float fontSize) {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    text_ = text;
    fontName_ = fontName;
    fontSize_ = fontSize;
    measure();
    return true;
}

void LabelTTF::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    measure();
}

void LabelTTF::setFontName(const std::string& fontName) {
    if (fontName == fontName_) return;
    fontName_ = fontName;
    measure();
}

void LabelTTF::setFontSize(float fontSize) {
    if (fontSize == fontSize_) return;
    fontSize_ = fontSize;
    measure();
}

// Empty text or no current renderer gives a zero size, which stands until the next change measures
// again.
void LabelTTF::measure() {
    dirty_ = true;
    Renderer* renderer = Renderer::current();
    setContentSize(renderer && !text_.empty() ? renderer->measureText(text_, fontName_, fontSize_)
                                              : SizeZero);
}

void LabelTTF::draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
                    uint8_t displayedOpacity) {
    if (text_.empty() || displayedOpacity == 0) return;
    if (dirty_) {
        Renderer* renderer = Renderer::current();
        // The label stays dirty here, so a later draw that finds a renderer still makes the
        // picture.
        if (!renderer) return;
        image_ = renderer->renderText(text_, fontName_, fontSize_,
                                      Director::shared().getContentScaleFactor());
        dirty_ = false;
    }
    Texture* texture = image_.texture.get();
    if (!texture || image_.size.width <= 0 || image_.size.height <= 0) return;
    const Color3B c = getColor();
    const Size s = getContentSize();
    // For a box 20 points high and a picture of 26, the quad starts at y = -6 and its top edge
    // meets the box's top at 20.
    const Size picture = image_.size;
    // The picture hangs from the box's top: what reaches below the rows shows under the box,
    // which stays the measured rows so that nothing placed by it moves.
    addTexturedQuad(queue, texture, BlendMode::Alpha, {0, 0, picture.width, picture.height},
                    {0, s.height - picture.height, picture.width, picture.height}, nodeToWorld,
                    {c.r, c.g, c.b, displayedOpacity});
}

}  // namespace engine
