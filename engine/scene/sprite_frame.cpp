/*
 * Pairs textures with rects as frames and keeps them under names in one shared list. Lookups scan
 * that list from the front, so their cost grows with the number of frames.
 */
#include "engine/scene/sprite_frame.h"

#include <algorithm>

#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

SpriteFrame* SpriteFrame::createWithTexture(Texture* texture, const Rect& rect) {
    return engine::create<SpriteFrame>(texture, rect);
}

SpriteFrame* SpriteFrame::create(const std::string& file, const Rect& rect) {
    // A failed load arrives as a null texture, which init turns into a failure.
    return createWithTexture(TextureCache::shared().addImage(file), rect);
}

bool SpriteFrame::init(Texture* texture, const Rect& rect) {
    if (!texture) return false;
    texture_ = texture;
    rect_ = rect;
    return true;
}

SpriteFrameCache& SpriteFrameCache::shared() {
    static SpriteFrameCache cache;
    return cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) return;
    for (auto& [key, value] : frames_) {
        if (key == name) {
            // Replacing in place keeps the entry's position and the names unique, so lookup can
            // stop at the first match.
            value = frame;
            return;
        }
    }
    frames_.emplace_back(name, frame);
}

SpriteFrame* SpriteFrameCache::spriteFrameByName(const std::string& name) const {
    for (const auto& [key, value] : frames_) {
        // The caller gets no reference of its own and must retain the frame to keep it past its
        // removal.
        if (key == name) return value.get();
    }
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    std::erase_if(frames_, [&](const auto& entry) { return entry.first == name; });
}

void SpriteFrameCache::removeUnusedSpriteFrames() {
    // A count of 1 is the cache's own reference.
    std::erase_if(frames_,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void SpriteFrameCache::removeSpriteFrames() {
    frames_.clear();
}

}  // namespace engine
