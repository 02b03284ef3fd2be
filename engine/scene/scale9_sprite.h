#pragma once

#include <string>

#include "engine/render/render_queue.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"

namespace engine {

// A sheet rectangle stretched in nine patches: the corners keep their size, the edges stretch
// along one axis and the centre along both. `capInsets` is the centre patch, in points relative
// to the rect's top-left corner; (0, 0, 0, 0) means the middle third. Node space is the
// lower-left of the resized content; the default anchor is the centre.
class Scale9Sprite : public Node {
  public:
    // Null when the image cannot be loaded (strict mode only).
    static Scale9Sprite* create(const std::string& file, const Rect& rect, const Rect& capInsets);
    static Scale9Sprite* create(const std::string& file);

    bool init() override;
    bool init(const std::string& file, const Rect& rect, const Rect& capInsets) {
        return initWithFile(file, rect, capInsets);
    }
    virtual bool initWithFile(const std::string& file, const Rect& rect, const Rect& capInsets);
    // The whole image.
    virtual bool initWithFile(const std::string& file);

    // Same as setContentSize.
    void setPreferredSize(const Size& size) { setContentSize(size); }
    const Size& getPreferredSize() const { return getContentSize(); }
    const Rect& getCapInsets() const { return capInsets_; }
    void setCapInsets(const Rect& capInsets) { capInsets_ = capInsets; }
    Texture* getTexture() const { return texture_.get(); }

    // Nine quads; corners shrink evenly when the content is smaller than the caps.
    void draw(RenderQueue& queue, const AffineTransform& nodeToWorld,
              uint8_t displayedOpacity) override;

  private:
    Rect centre() const;

    RefPtr<Texture> texture_;
    Rect rect_;
    Rect capInsets_;
};

}  // namespace engine
