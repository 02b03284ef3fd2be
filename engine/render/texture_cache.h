#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

// One texture per file name. A missing or unreadable image gives the visible placeholder and one
// warning per file; in strict mode (tests) it gives null instead, so "cannot load" paths run.
class TextureCache {
  public:
    static TextureCache& shared();

    // `name` is resolved through FileUtils' search paths. Null only in strict mode.
    Texture* addImage(const std::string& name);
    Texture* textureForKey(const std::string& name) const;
    // Drops the textures nothing else holds.
    void removeUnusedTextures();
    void removeAllTextures();
    // After the drawing surface was re-created: loads every texture again.
    void reloadAllTextures();
    size_t size() const { return textures_.size(); }

    void setStrict(bool strict) { strict_ = strict; }
    bool isStrict() const { return strict_; }
    // The scale textures are loaded at (the director's content scale factor).
    void setContentScale(float scale) { contentScale_ = scale; }
    float getContentScale() const { return contentScale_; }

  private:
    bool load(Texture& texture, const std::string& name);

    std::vector<std::pair<std::string, RefPtr<Texture>>> textures_;  // insertion order
    std::vector<std::string> warned_;
    bool strict_ = false;
    float contentScale_ = 1;
};

}  // namespace engine
