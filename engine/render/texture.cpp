/*
 * Records an image's size, scale and handle, and asks its renderer to destroy it at the end.
 */
#include "engine/render/texture.h"

#include "engine/render/renderer.h"

namespace engine {

Texture::~Texture() {
    if (owner_) owner_->destroyTexture(*this);
}

void Texture::setup(int pixelsWide, int pixelsHigh, float contentScale, void* handle,
                    Renderer* owner) {
    pixelsWide_ = pixelsWide;
    pixelsHigh_ = pixelsHigh;
    // getContentSize divides by this, so it must stay above zero.
    contentScale_ = contentScale > 0 ? contentScale : 1;
    handle_ = handle;
    owner_ = owner;
}

}  // namespace engine
