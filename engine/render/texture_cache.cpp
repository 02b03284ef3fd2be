/*
 * Loads images by name and shares one texture per name. addImage looks in the list first and goes
 * through load only for a new name; load asks the current renderer and, outside strict mode, falls
 * back to a placeholder. The list holds one reference to each texture, on which
 * removeUnusedTextures relies. A renderer must be current before anything is loaded.
 */
#include "engine/render/texture_cache.h"

#include <algorithm>

#include "engine/base/log.h"
#include "engine/data/file_utils.h"
#include "engine/render/renderer.h"

namespace engine {

TextureCache& TextureCache::shared() {
    static TextureCache cache;
    return cache;
}

Texture* TextureCache::textureForKey(const std::string& name) const {
    for (const auto& [key, texture] : textures_) {
        if (key == name) return texture.get();
    }
    return nullptr;
}

bool TextureCache::load(Texture& texture, const std::string& name) {
    const std::string path = FileUtils::shared().fullPathForFilename(name);
    texture.setPath(path);
    if (Renderer::current()->loadTexture(texture, path, contentScale_)) {
        texture.setPlaceholder(false);
        return true;
    }
    if (strict_) return false;
    if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
        warned_.push_back(name);
        logWarning("cannot load image \"%s\" (looked for %s); showing a placeholder", name.c_str(),
                   path.c_str());
    }
    Renderer::current()->makePlaceholder(texture, contentScale_);
    texture.setPlaceholder(true);
    return true;
}

Texture* TextureCache::addImage(const std::string& name) {
    if (Texture* cached = textureForKey(name)) return cached;
    Texture* texture = new Texture();
    if (!load(*texture, name)) {
        // Drops the only reference; the name stays uncached, so the next call tries again.
        texture->release();
        return nullptr;
    }
    textures_.emplace_back(name, texture);
    texture->release();  // the cache's RefPtr holds it now
    return texture;
}

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the list's own RefPtr.
    std::erase_if(textures_,
                  [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

void TextureCache::removeAllTextures() {
    textures_.clear();
}

void TextureCache::reloadAllTextures() {
    // Loads into the same objects, so pointers held elsewhere stay valid.
    for (auto& [name, texture] : textures_) load(*texture, name);
}

}  // namespace engine
