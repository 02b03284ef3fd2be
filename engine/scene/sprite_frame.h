#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/render/texture.h"

namespace engine {

// A named picture: a texture and a rect in points of the sheet (origin top left).
class SpriteFrame : public Ref {
  public:
    // Null for a null texture.
    static SpriteFrame* createWithTexture(Texture* texture, const Rect& rect);
    // Null when the image cannot be loaded (strict mode only).
    static SpriteFrame* create(const std::string& file, const Rect& rect);

    bool init(Texture* texture, const Rect& rect);

    Texture* getTexture() const { return texture_.get(); }
    const Rect& getRect() const { return rect_; }

  private:
    RefPtr<Texture> texture_;
    Rect rect_;
};

// Frames by name, in insertion order.
class SpriteFrameCache {
  public:
    static SpriteFrameCache& shared();

    // Replaces a frame of the same name. The frame is retained.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    SpriteFrame* spriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    // Drops the frames nothing else holds.
    void removeUnusedSpriteFrames();
    void removeSpriteFrames();
    size_t size() const { return frames_.size(); }

  private:
    std::vector<std::pair<std::string, RefPtr<SpriteFrame>>> frames_;
};

}  // namespace engine
