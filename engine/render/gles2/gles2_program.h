#pragma once

namespace engine {

// The one shader of the GLES2 renderer: design-point positions mapped to clip space by a scale
// and an offset, each vertex's colour multiplying a texture (a white texel for plain colour).
class Gles2Program {
  public:
    static constexpr unsigned kPositionAttribute = 0;
    static constexpr unsigned kTexCoordAttribute = 1;
    static constexpr unsigned kColorAttribute = 2;

    // Compiles and links in the current context; false, with one message on stderr naming what
    // the driver said, when it cannot. A program built before is forgotten, not deleted.
    bool build();
    // Deletes the program in the current context.
    void destroy();
    // Its context is gone: the program is no longer built, and nothing is deleted.
    void forget() { program_ = 0; }
    // Makes it current and sets clip = position × (sx, sy) + (ox, oy).
    void use(float sx, float sy, float ox, float oy) const;
    bool isBuilt() const { return program_ != 0; }
    // Whether the program built last is a program of the current context.
    bool isInCurrentContext() const;

  private:
    unsigned program_ = 0;
    int transform_ = -1;
    int sampler_ = -1;
};

}  // namespace engine
