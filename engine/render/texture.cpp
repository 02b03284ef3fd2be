#include "engine/render/texture.h"

#include "engine/render/renderer.h"
#include "engine/render/texture_registry.h"

namespace engine {

Texture::~Texture() {
    if (owner_) owner_->textures().forget(*this);
}

}  // namespace engine
