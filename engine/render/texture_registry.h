#pragma once

#include <cstddef>
#include <unordered_set>

namespace engine {

class Renderer;
class Texture;

// The textures whose objects one renderer holds, kept so that a texture never points at a
// renderer that forgot it and a renderer never points at a texture it no longer holds: a texture
// is in one registry at most, and taking it into another first has the old owner release its
// objects. Every backend keeps its textures here.
class TextureRegistry {
  public:
    explicit TextureRegistry(Renderer& renderer) : renderer_(renderer) {}
    // Textures still held are left empty (no owner, no handle), their objects not released:
    // the renderer releases them before, with releaseAll, while it still can.
    ~TextureRegistry();
    TextureRegistry(const TextureRegistry&) = delete;
    TextureRegistry& operator=(const TextureRegistry&) = delete;

    // Makes `texture` this renderer's, `pixelsWide` × `pixelsHigh` pixels at `contentScale`,
    // holding `handle` (the renderer's data, or null). Whatever renderer held it before (this
    // one included) releases its objects first.
    void adopt(Texture& texture, int pixelsWide, int pixelsHigh, float contentScale, void* handle);
    // Replaces the handle of a texture this renderer holds, without releasing the old one.
    void setHandle(Texture& texture, void* handle);
    // Releases the texture's objects and leaves it empty; nothing when it is not held here.
    void forget(Texture& texture);
    // Releases every texture's objects and leaves each empty.
    void releaseAll();

    bool holds(const Texture& texture) const;
    size_t size() const { return textures_.size(); }
    // Calls f(Texture&) for every texture held; f must not adopt or forget any.
    template <class F>
    void forEach(F f) const {
        for (Texture* texture : textures_) f(*texture);
    }

  private:
    static void detach(Texture& texture);

    Renderer& renderer_;
    std::unordered_set<Texture*> textures_;
};

}  // namespace engine
