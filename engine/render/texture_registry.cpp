#include "engine/render/texture_registry.h"

#include <cassert>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace engine {

TextureRegistry::~TextureRegistry() {
    for (Texture* texture : textures_) detach(*texture);
}

bool TextureRegistry::holds(const Texture& texture) const {
    return texture.owner_ == &renderer_;
}

void TextureRegistry::detach(Texture& texture) {
    texture.owner_ = nullptr;
    texture.handle_ = nullptr;
}

void TextureRegistry::adopt(Texture& texture, int pixelsWide, int pixelsHigh, float contentScale,
                            void* handle) {
    if (texture.owner_) texture.owner_->textures().forget(texture);
    texture.pixelsWide_ = pixelsWide;
    texture.pixelsHigh_ = pixelsHigh;
    texture.contentScale_ = contentScale > 0 ? contentScale : 1;
    texture.handle_ = handle;
    texture.owner_ = &renderer_;
    textures_.insert(&texture);
}

void TextureRegistry::setHandle(Texture& texture, void* handle) {
    assert(holds(texture) && "only the texture's owner may set its handle");
    texture.handle_ = handle;
}

void TextureRegistry::forget(Texture& texture) {
    if (textures_.erase(&texture) == 0) return;
    void* handle = texture.handle_;
    detach(texture);
    renderer_.releaseTexture(texture, handle);
}

void TextureRegistry::releaseAll() {
    while (!textures_.empty()) forget(**textures_.begin());
}

}  // namespace engine
