#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/gles2/gles2_program.h"
#include "engine/render/image/rgba_image.h"
#include "engine/render/renderer.h"

namespace engine {

namespace text {
class FontCache;
class FontLocator;
}  // namespace text

// Draws with OpenGL ES 2.0 alone into the surface current on the calling thread: the app's GL
// surface on a phone, an EGL pbuffer in tests, an SDL window with an ES 2 context on the desktop.
// Every call must come from the thread that owns that context. Every run of commands that shares
// a texture and a blend mode is one glDrawElements (a run of more than 65,536 vertices is split,
// as ES 2 indices are 16 bits). Texture coordinates: v = 0 is the image's top row.
//
// Each texture remembers what made it (its file, or its text and font), so after the context is
// lost (resetContext in the new one) every texture is made again the next time it is drawn, or
// at once when the texture cache reloads it.
class Gles2Renderer : public Renderer {
  public:
    // In the context current on this thread, with labels in the fonts `fonts` finds. Null, with
    // one message on stderr, when the shader cannot be built there.
    static std::unique_ptr<Gles2Renderer> create(std::unique_ptr<text::FontLocator> fonts);
    // Deletes its GL objects in the current context. Textures it holds are left empty, so they
    // never call back into it.
    ~Gles2Renderer() override;
    Gles2Renderer(const Gles2Renderer&) = delete;
    Gles2Renderer& operator=(const Gles2Renderer&) = delete;

    // The old context is gone (its objects with it) and a new one is current: forgets every GL
    // name without deleting it and builds the shader again. False when it cannot be built.
    bool resetContext();
    // Its context is gone or is not current on this thread: forgets every GL name without
    // deleting it, so that neither a texture's end nor the destructor calls GL for them.
    void forgetContextObjects();
    // Whether the GL objects it made are still there, that is the context it drew in is the
    // current one (false after a loss, when a new context is current, or with none current).
    bool hasContextObjects() const;

    bool loadTexture(Texture& texture, const std::string& fullPath, float contentScale) override;
    // Takes the texture over with pixels decoded elsewhere (a picture decoded ahead), as
    // loadTexture would have. False, changing nothing, for an empty image or one the driver
    // refuses.
    bool adoptPixels(Texture& texture, const RgbaImage& image, float contentScale);
    // A magenta and black checkerboard, 1024 points square, shared by every missing image.
    void makePlaceholder(Texture& texture, float contentScale) override;
    // Measured at the texture cache's content scale, so it agrees with renderText there.
    Size measureText(const std::string& text, const std::string& fontName, float fontSize) override;
    TextImage renderText(const std::string& text, const std::string& fontName, float fontSize,
                         float contentScale) override;
    // Clears to black, then draws the design area into `viewPort` (frame pixels, origin lower
    // left, scaled when the drawable is not `frameSize` pixels). Nothing reaches the letterbox.
    void drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                   Size frameSize) override;
    void drawOver(const RenderQueue& queue, Size designSize, Rect viewPort,
                  Size frameSize) override;

    // The drawable's size in pixels when it differs from the frame size (a high-density window);
    // 0 × 0 (the default) means the frame size.
    void setOutputSize(int width, int height);
    // The drawable as RGBA bytes, rows from the top, read back after the last frame.
    bool readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;

    int drawCallsLastFrame() const { return drawCalls_; }
    // Textures that hold a GL texture now (the shared placeholder and white counted once each).
    size_t liveTextureCount() const;

    // What the vertex buffer holds: a corner in design points with its texture coordinates
    // clamped to the texture, so a rectangle listed past its sheet's edge shows the edge.
    struct GlVertex {
        float x, y, u, v;
        uint8_t r, g, b, a;
    };

  protected:
    void releaseTexture(Texture& texture, void* handle) override;

  private:
    enum class Source : uint8_t { File, Placeholder, Text, Empty };
    struct Entry {
        Source source = Source::File;
        unsigned name = 0;  // 0: not uploaded in the current context
        std::string text, fontName;
        float fontSize = 0;
    };
    struct Batch {
        unsigned texture;
        BlendMode blend;
        uint32_t firstIndex;  // into the 16-bit index list
        uint32_t indexCount;
        uint32_t baseVertex;
    };

    explicit Gles2Renderer(std::unique_ptr<text::FontLocator> fonts);
    // What it keeps for a texture it holds (the texture's handle).
    static Entry& entryOf(const Texture& texture);
    bool buildContextObjects();
    void adopt(Texture& texture, int pixelsWide, int pixelsHigh, float contentScale, Entry entry);
    void releaseName(unsigned name);
    unsigned placeholderName();
    unsigned whiteName();
    bool uploadText(Entry& entry, float contentScale, int& width, int& height);
    // The GL texture for a command's texture, made again after a lost context, loaded again when
    // another backend made it; 0 when it shows nothing.
    unsigned nameFor(Texture* texture);
    void buildBatches(const RenderQueue& queue);
    Batch& batchFor(unsigned name, BlendMode blend, uint32_t vertices);
    void addVertex(Point position, float u, float v, Color4B color);
    void addQuad(const Quad& quad, unsigned name);
    void addStrip(const RenderQueue& queue, const DrawCommand& command, unsigned name);
    void uploadGeometry();
    void draw(const RenderQueue& queue, Size designSize, Rect viewPort, Size frameSize, bool clear);
    void setUpFrame(Size designSize, Rect viewPort, Size frameSize, bool clear);
    void drawBatches();

    Gles2Program program_;
    unsigned vertexBuffer_ = 0, indexBuffer_ = 0;
    unsigned placeholder_ = 0, white_ = 0;
    std::unique_ptr<text::FontCache> fonts_;
    std::vector<Batch> batches_;
    std::vector<uint16_t> indices_;
    std::vector<GlVertex> glVertices_;
    int outputWidth_ = 0, outputHeight_ = 0;
    int lastWidth_ = 0, lastHeight_ = 0;
    int drawCalls_ = 0;
};

}  // namespace engine
