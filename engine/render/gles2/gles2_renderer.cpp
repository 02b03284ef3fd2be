/*
 * Draws a render queue with OpenGL ES 2 and owns the GL textures behind the engine's Texture
 * objects. A frame goes through draw: buildBatches turns commands into vertices, indices and
 * batches, setUpFrame sets the GL state and the mapping to clip space, uploadGeometry fills the
 * two buffers and drawBatches issues the calls. Each texture's Entry records where its pixels came
 * from, so nameFor can make a GL texture again after its context was lost. Creating, drawing and
 * destroying all need the renderer's context to be current.
 */
#include "engine/render/gles2/gles2_renderer.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstring>

#include "engine/base/log.h"
#include "engine/render/image/png_codec.h"
#include "engine/render/placeholder.h"
#include "engine/render/text/font_cache.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

// Indices are 16-bit, so one batch can address vertices 0 to 65535.
constexpr uint32_t kMaxBatchVertices = 65536;

// Leaves the new texture bound, which uploadRgba relies on. There are no mipmaps and both edges
// are clamped, as ES 2 requires before it will sample textures whose sides are not powers of two.
GLuint newTexture(GLint filter) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return name;
}

// Uploads RGBA bytes, rows from the top; 0 when the driver refuses them (too large for it).
GLuint uploadRgba(const void* pixels, int width, int height, GLint filter) {
    // Discards errors left by earlier calls, so the check after glTexImage2D speaks for this
    // upload alone.
    while (glGetError() != GL_NO_ERROR) {
    }
    const GLuint name = newTexture(filter);
    // RGBA rows are a multiple of 4 bytes long, so this alignment adds no padding; it is set each
    // time because other code may have changed it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    if (glGetError() == GL_NO_ERROR) return name;
    glDeleteTextures(1, &name);
    return 0;
}

GLuint uploadImage(const RgbaImage& image, GLint filter) {
    return image.empty() ? 0 : uploadRgba(image.pixels.data(), image.width, image.height, filter);
}

// Colours are blended as not premultiplied. In the normal mode alpha has its own factors, so
// drawing at alpha 0.5 over an opaque pixel leaves 0.5 + 1 × 0.5 = 1; using the colour factors
// would give 0.75 and a see-through frame. Additive drawing leaves the stored alpha alone.
void setBlend(BlendMode blend) {
    if (blend == BlendMode::Additive)
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
    else
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

}  // namespace

// Four floats and four colour bytes with no padding: drawBatches uses this size as the stride and
// for its byte offsets.
static_assert(sizeof(Gles2Renderer::GlVertex) == 20);

std::unique_ptr<Gles2Renderer> Gles2Renderer::create(std::unique_ptr<text::FontLocator> fonts) {
    std::unique_ptr<Gles2Renderer> renderer(new Gles2Renderer(std::move(fonts)));
    // On failure the half-made renderer is destroyed here; its buffer names are still 0, so the
    // destructor skips them.
    if (!renderer->buildContextObjects()) return nullptr;
    return renderer;
}

Gles2Renderer::Gles2Renderer(std::unique_ptr<text::FontLocator> fonts)
    : fonts_(std::make_unique<text::FontCache>(std::move(fonts))) {}

Gles2Renderer::~Gles2Renderer() {
    // Runs while placeholder_ still has its name, because releaseName compares against it to spare
    // the shared texture, which is deleted once below.
    textures().releaseAll();
    fonts_.reset();
    for (GLuint name : {placeholder_, white_}) {
        if (name) glDeleteTextures(1, &name);
    }
    for (GLuint buffer : {vertexBuffer_, indexBuffer_}) {
        if (buffer) glDeleteBuffers(1, &buffer);
    }
    program_.destroy();
}

bool Gles2Renderer::buildContextObjects() {
    if (!program_.build()) return false;
    glGenBuffers(1, &vertexBuffer_);
    glGenBuffers(1, &indexBuffer_);
    // A generated name becomes a buffer only once bound; hasContextObjects asks for buffers.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
    return true;
}

bool Gles2Renderer::resetContext() {
    // Names from the old context mean nothing in the new one and might match new objects there, so
    // they are forgotten rather than deleted. Textures are not remade here; nameFor does that when
    // each is next drawn.
    forgetContextObjects();
    return buildContextObjects();
}

void Gles2Renderer::forgetContextObjects() {
    // Only the GL name is cleared. The entry keeps its source and text, which is what nameFor
    // rebuilds from.
    textures().forEach([](Texture& texture) { entryOf(texture).name = 0; });
    placeholder_ = white_ = 0;
    vertexBuffer_ = indexBuffer_ = 0;
    program_.forget();
}

bool Gles2Renderer::hasContextObjects() const {
    return program_.isBuilt() && program_.isInCurrentContext() && glIsBuffer(vertexBuffer_) &&
           glIsBuffer(indexBuffer_);
}

void Gles2Renderer::setOutputSize(int width, int height) {
    // Zero, which negative sizes become too, means no fixed output size: setUpFrame then uses the
    // frame size.
    outputWidth_ = std::max(0, width);
    outputHeight_ = std::max(0, height);
}

size_t Gles2Renderer::liveTextureCount() const {
    size_t count = (placeholder_ != 0) + (white_ != 0);
    textures().forEach([&](Texture& texture) {
        const unsigned name = entryOf(texture).name;
        // Many entries may share the placeholder's name, so it is counted once above and left out
        // here.
        count += name != 0 && name != placeholder_;
    });
    return count;
}

// --- Textures --------------------------------------------------------------------------------

void Gles2Renderer::releaseName(unsigned name) {
    // The placeholder belongs to the renderer, not to one texture: deleting it here would break
    // the other textures that show it.
    if (name && name != placeholder_) {
        const GLuint handle = name;
        glDeleteTextures(1, &handle);
    }
}

Gles2Renderer::Entry& Gles2Renderer::entryOf(const Texture& texture) {
    // Valid only for a texture that textures() holds, since the handle is taken to be an Entry
    // without a check; nameFor asks holds() first.
    return *static_cast<Entry*>(texture.getHandle());
}

void Gles2Renderer::adopt(Texture& texture, int pixelsWide, int pixelsHigh, float contentScale,
                          Entry entry) {
    // The Entry moves to the heap and becomes the texture's handle; releaseTexture deletes it.
    textures().adopt(texture, pixelsWide, pixelsHigh, contentScale, new Entry(std::move(entry)));
}

void Gles2Renderer::releaseTexture(Texture&, void* handle) {
    auto* entry = static_cast<Entry*>(handle);
    releaseName(entry->name);
    delete entry;
}

bool Gles2Renderer::loadTexture(Texture& texture, const std::string& fullPath, float contentScale) {
    RgbaImage image;
    return readPngFile(fullPath, image) && adoptPixels(texture, image, contentScale);
}

bool Gles2Renderer::adoptPixels(Texture& texture, const RgbaImage& image, float contentScale) {
    Entry entry;
    entry.source = Source::File;
    entry.name = uploadImage(image, GL_LINEAR);
    // Returns before adopt, so a failed upload leaves the texture as it was and the caller can
    // fall back to the placeholder.
    if (!entry.name) return false;
    adopt(texture, image.width, image.height, contentScale, std::move(entry));
    return true;
}

// Made on first use and again after a context loss, which sets the name to 0. If the upload fails
// the name stays 0 and the next call tries again.
unsigned Gles2Renderer::placeholderName() {
    if (placeholder_) return placeholder_;
    std::vector<uint8_t> pixels(static_cast<size_t>(placeholder::kPixels) * placeholder::kPixels *
                                4);
    for (int y = 0; y < placeholder::kPixels; ++y) {
        for (int x = 0; x < placeholder::kPixels; ++x) {
            const bool magenta = placeholder::isMagenta(x, y);
            uint8_t* p = &pixels[(static_cast<size_t>(y) * placeholder::kPixels + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    placeholder_ =
        uploadRgba(pixels.data(), placeholder::kPixels, placeholder::kPixels, GL_NEAREST);
    return placeholder_;
}

// A single white texel leaves the vertex colour unchanged when multiplied, so untextured commands
// can share the one shader.
unsigned Gles2Renderer::whiteName() {
    if (white_) return white_;
    const uint8_t texel[4] = {255, 255, 255, 255};
    white_ = uploadRgba(texel, 1, 1, GL_NEAREST);
    return white_;
}

void Gles2Renderer::makePlaceholder(Texture& texture, float contentScale) {
    const int side = placeholder::side(contentScale);
    Entry entry;
    entry.source = Source::Placeholder;
    // The GL image is shared whatever the scale; only the size reported for this texture follows
    // contentScale.
    entry.name = placeholderName();
    adopt(texture, side, side, contentScale, std::move(entry));
}

// The GL name to draw this texture with, making it if needed. A result of 0 tells buildBatches to
// leave the command out.
unsigned Gles2Renderer::nameFor(Texture* texture) {
    if (!textures().holds(*texture)) {
        // Made while another backend was current. Text cannot be rasterised again from the
        // texture alone, so it stays out of the picture.
        if (texture->getPath().empty()) return 0;
        // A known placeholder skips the file read; otherwise the file is tried first and the
        // placeholder stands in when it fails.
        if (texture->isPlaceholder() ||
            !loadTexture(*texture, texture->getPath(), texture->getContentScale()))
            makePlaceholder(*texture, texture->getContentScale());
        return entryOf(*texture).name;
    }
    Entry& entry = entryOf(*texture);
    if (entry.name) return entry.name;
    switch (entry.source) {
        case Source::Empty:
            // Text that gave no image when it was rendered; it is not rasterised again each frame.
            return 0;
        case Source::Placeholder:
            entry.name = placeholderName();
            return entry.name;
        case Source::Text: {
            int w = 0, h = 0;
            // The texture already has its size from renderText, so the measured one is thrown
            // away.
            uploadText(entry, texture->getContentScale(), w, h);
            return entry.name;
        }
        case Source::File:
            break;
    }
    if (!loadTexture(*texture, texture->getPath(), texture->getContentScale())) {
        makePlaceholder(*texture, texture->getContentScale());
        // The flag is set so that a later rebuild need not try the file again.
        texture->setPlaceholder(true);
    }
    // Asked for again instead of using `entry`, because loading or making a placeholder adopts a
    // new Entry.
    return entryOf(*texture).name;
}

// --- Text ------------------------------------------------------------------------------------

Size Gles2Renderer::measureText(const std::string& text, const std::string& fontName,
                                float fontSize) {
    // Measures at the pixel size and divides back, to match what renderText draws: size 12 at
    // scale 2 uses a 24-pixel font, and 100 pixels of width come back as 50. The lower bound keeps
    // the division away from zero.
    const float scale = std::max(0.01f, TextureCache::shared().getContentScale());
    text::Font* font = fonts_->get(fontName, static_cast<int>(std::lround(fontSize * scale)));
    if (!font) return {0, 0};
    const text::TextSize size = text::measureText(*font, text);
    return {size.width / scale, size.height / scale};
}

// Sets width and height even when it returns false, which happens when there is no font, nothing
// to draw or the upload is refused.
bool Gles2Renderer::uploadText(Entry& entry, float contentScale, int& width, int& height) {
    text::Font* font =
        fonts_->get(entry.fontName, static_cast<int>(std::lround(entry.fontSize * contentScale)));
    text::TextSize size;
    if (font) size = text::measureText(*font, entry.text);
    const RgbaImage pixels =
        size.width > 0 ? text::whiteRgba(text::rasterizeText(*font, entry.text)) : RgbaImage{};
    width = size.width;
    height = pixels.empty() ? size.height : pixels.height;
    entry.name = uploadImage(pixels, GL_LINEAR);
    return entry.name != 0;
}

TextImage Gles2Renderer::renderText(const std::string& text, const std::string& fontName,
                                    float fontSize, float contentScale) {
    contentScale = contentScale > 0 ? contentScale : 1;
    Entry entry;
    entry.source = Source::Text;
    entry.text = text;
    entry.fontName = fontName;
    entry.fontSize = fontSize;
    int w = 0, h = 0;
    auto* texture = new Texture();
    // Marks the texture as having nothing to show, so nameFor returns 0 for it from now on.
    if (!uploadText(entry, contentScale, w, h)) entry.source = Source::Empty;
    // The texture is given at least 1 by 1 pixel, while image.size below keeps the measured size,
    // which may be zero.
    adopt(*texture, std::max(w, 1), std::max(h, 1), contentScale, std::move(entry));
    TextImage image;
    image.texture = texture;
    texture->release();
    image.size = {w / contentScale, h / contentScale};
    return image;
}

// --- Frames ----------------------------------------------------------------------------------

void Gles2Renderer::buildBatches(const RenderQueue& queue) {
    batches_.clear();
    indices_.clear();
    glVertices_.clear();
    // Commands are taken in queue order and batches keep it, because blending makes the result
    // depend on what was drawn before.
    for (const DrawCommand& command : queue.commands()) {
        const unsigned name = command.texture ? nameFor(command.texture) : whiteName();
        if (!name) continue;
        if (command.kind == DrawCommand::Kind::Strip) {
            addStrip(queue, command, name);
            continue;
        }
        const Quad* quads = queue.quads().data() + command.first;
        for (uint32_t i = 0; i < command.count; ++i) addQuad(quads[i], name);
    }
}

// The batch that takes `vertices` more vertices of this texture and blend: the last one, unless
// it draws something else or they would reach past its 16-bit indices.
Gles2Renderer::Batch& Gles2Renderer::batchFor(unsigned name, BlendMode blend, uint32_t vertices) {
    const auto next = static_cast<uint32_t>(glVertices_.size());
    if (!batches_.empty()) {
        // Only the last batch can be extended: joining an earlier one would draw the new shape
        // beneath everything added since.
        Batch& last = batches_.back();
        if (last.texture == name && last.blend == blend &&
            next + vertices - last.baseVertex <= kMaxBatchVertices)
            return last;
    }
    // The batch starts at the current ends of both arrays, so the caller must append its vertices
    // and indices before asking for another batch.
    batches_.push_back({name, blend, static_cast<uint32_t>(indices_.size()), 0, next});
    return batches_.back();
}

void Gles2Renderer::addVertex(Point position, float u, float v, Color4B c) {
    glVertices_.push_back({position.x, position.y, std::clamp(u, 0.0f, 1.0f),
                           std::clamp(v, 0.0f, 1.0f), c.r, c.g, c.b, c.a});
}

void Gles2Renderer::addQuad(const Quad& quad, unsigned name) {
    Batch& batch = batchFor(name, quad.blend, 4);
    // Counted from the batch's first vertex, not the start of the array. batchFor leaves room for
    // four, so it is at most 65532 and fits 16 bits.
    const auto base = static_cast<uint16_t>(glVertices_.size() - batch.baseVertex);
    const std::array<Point, 4> corners = quad.corners();
    const QuadTexCoords& t = quad.coords;
    addVertex(corners[0], t.left, t.bottom, quad.color);
    addVertex(corners[1], t.right, t.bottom, quad.color);
    addVertex(corners[2], t.left, t.top, quad.color);
    addVertex(corners[3], t.right, t.top, quad.color);
    // Two triangles sharing the diagonal between corners 1 and 2; with base 8 the indices are 8,
    // 9, 10, 10, 9, 11.
    for (int i : {0, 1, 2, 2, 1, 3}) indices_.push_back(static_cast<uint16_t>(base + i));
    batch.indexCount += 6;
}

void Gles2Renderer::addStrip(const RenderQueue& queue, const DrawCommand& command, unsigned name) {
    const StripVertex* strip = queue.stripVertices().data() + command.first;
    // Each triangle's three vertices go in again when a strip outgrows one batch.
    for (uint32_t first = 0; first + 2 < command.count;) {
        const uint32_t left = command.count - first;
        const uint32_t take = std::min<uint32_t>(left, kMaxBatchVertices);
        Batch& batch = batchFor(name, command.blend, take);
        const auto base = static_cast<uint32_t>(glVertices_.size() - batch.baseVertex);
        for (uint32_t i = 0; i < take; ++i)
            addVertex(strip[first + i].position, strip[first + i].u, strip[first + i].v,
                      command.color);
        // The strip becomes separate triangles, so it can share a batch with quads: 5 vertices
        // give 0-1-2, 1-2-3 and 2-3-4. Their winding alternates, which does not matter because
        // setUpFrame turns face culling off.
        for (uint32_t i = 0; i + 2 < take; ++i)
            for (uint32_t k = 0; k < 3; ++k)
                indices_.push_back(static_cast<uint16_t>(base + i + k));
        batch.indexCount += 3 * (take - 2);
        // Steps back two vertices, so the triangles across the cut are kept. A strip of 65538
        // gives 65534 triangles, then starts again at vertex 65534 and adds the last 2.
        first += take - 2;
    }
}

void Gles2Renderer::uploadGeometry() {
    // Both buffers stay bound afterwards: drawBatches passes byte offsets, which GL reads against
    // the bound buffers.
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(glVertices_.size() * sizeof(GlVertex)),
                 glVertices_.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices_.size() * sizeof(uint16_t)), indices_.data(),
                 GL_STREAM_DRAW);
}

// Everything the frame relies on is set here: the app or the window may have left any state.
void Gles2Renderer::setUpFrame(Size designSize, Rect viewPort, Size frameSize, bool clear) {
    if (frameSize.width <= 0 || frameSize.height <= 0) frameSize = {320, 480};
    const int outW =
        outputWidth_ > 0 ? outputWidth_ : static_cast<int>(std::lround(frameSize.width));
    const int outH =
        outputHeight_ > 0 ? outputHeight_ : static_cast<int>(std::lround(frameSize.height));
    // Kept for readPixels, which reads an area of the size drawn last.
    lastWidth_ = outW;
    lastHeight_ = outH;
    if (designSize.width <= 0 || designSize.height <= 0) designSize = frameSize;
    // sx and sy take frame pixels to output pixels, and kx and ky take design points to output
    // pixels. A 640-wide frame drawn 320 wide has sx 0.5; with a full viewport and a 320-wide
    // design, kx is 640 × 0.5 / 320 = 1.
    const float sx = outW / frameSize.width, sy = outH / frameSize.height;
    const float left = viewPort.origin.x * sx, bottom = viewPort.origin.y * sy;
    const float kx = viewPort.size.width * sx / designSize.width;
    const float ky = viewPort.size.height * sy / designSize.height;

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, outW, outH);
    // glClear obeys the scissor and the colour mask, so both are reset first; otherwise the bars
    // around the viewport might keep old pixels.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_DITHER);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    if (clear) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    glEnable(GL_SCISSOR_TEST);
    // Keeps shapes that reach past the design area from drawing into those bars.
    glScissor(static_cast<GLint>(std::lround(left)), static_cast<GLint>(std::lround(bottom)),
              static_cast<GLsizei>(std::lround(viewPort.size.width * sx)),
              static_cast<GLsizei>(std::lround(viewPort.size.height * sy)));
    glEnable(GL_BLEND);
    // Maps output pixels 0 to outW onto clip -1 to 1. With kx 1, left 0 and outW 320, x = 0 lands
    // on -1 and x = 320 on 1.
    program_.use(2 * kx / outW, 2 * ky / outH, 2 * left / outW - 1, 2 * bottom / outH - 1);
    glActiveTexture(GL_TEXTURE0);
    for (GLuint attribute : {Gles2Program::kPositionAttribute, Gles2Program::kTexCoordAttribute,
                             Gles2Program::kColorAttribute})
        glEnableVertexAttribArray(attribute);
}

void Gles2Renderer::drawBatches() {
    // No batch has texture 0, because buildBatches skips that name, so the first batch always
    // binds its own.
    unsigned bound = 0;
    for (const Batch& batch : batches_) {
        if (batch.texture != bound) {
            glBindTexture(GL_TEXTURE_2D, batch.texture);
            bound = batch.texture;
        }
        setBlend(batch.blend);
        // ES 2 draw calls cannot add a base vertex, so the attribute pointers move instead: a
        // batch starting at vertex 65536 begins at byte 1310720.
        const auto base = static_cast<uintptr_t>(batch.baseVertex) * sizeof(GlVertex);
        glVertexAttribPointer(Gles2Program::kPositionAttribute, 2, GL_FLOAT, GL_FALSE,
                              sizeof(GlVertex),
                              reinterpret_cast<const void*>(base + offsetof(GlVertex, x)));
        glVertexAttribPointer(Gles2Program::kTexCoordAttribute, 2, GL_FLOAT, GL_FALSE,
                              sizeof(GlVertex),
                              reinterpret_cast<const void*>(base + offsetof(GlVertex, u)));
        // Normalised, so colour bytes 0 to 255 reach the shader as 0 to 1.
        glVertexAttribPointer(Gles2Program::kColorAttribute, 4, GL_UNSIGNED_BYTE, GL_TRUE,
                              sizeof(GlVertex),
                              reinterpret_cast<const void*>(base + offsetof(GlVertex, r)));
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indexCount), GL_UNSIGNED_SHORT,
                       reinterpret_cast<const void*>(static_cast<uintptr_t>(batch.firstIndex) *
                                                     sizeof(uint16_t)));
        ++drawCalls_;
    }
}

void Gles2Renderer::draw(const RenderQueue& queue, Size designSize, Rect viewPort, Size frameSize,
                         bool clear) {
    drawCalls_ = 0;
    if (!program_.isBuilt()) return;
    // Comes first because nameFor may upload textures, which changes the texture binding;
    // drawBatches then binds what it needs.
    buildBatches(queue);
    setUpFrame(designSize, viewPort, frameSize, clear);
    uploadGeometry();
    drawBatches();
    // Puts back the state that could upset other drawing in this context, such as a clear cut
    // short by the scissor or client arrays read as buffer offsets.
    for (GLuint attribute : {Gles2Program::kPositionAttribute, Gles2Program::kTexCoordAttribute,
                             Gles2Program::kColorAttribute})
        glDisableVertexAttribArray(attribute);
    glDisable(GL_SCISSOR_TEST);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, 0);
}

void Gles2Renderer::drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                              Size frameSize) {
    draw(queue, designSize, viewPort, frameSize, true);
}

void Gles2Renderer::drawOver(const RenderQueue& queue, Size designSize, Rect viewPort,
                             Size frameSize) {
    // draw resets the counter, so the earlier count is saved and added back: 12 calls in the frame
    // and 3 on top report 15.
    const int calls = drawCalls_;
    draw(queue, designSize, viewPort, frameSize, false);
    drawCalls_ += calls;
}

bool Gles2Renderer::readPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
    width = lastWidth_;
    // Both sizes stay unset until something has been drawn. Call this before the buffers are
    // swapped, as the back buffer's contents are not guaranteed afterwards.
    height = lastHeight_;
    if (width <= 0 || height <= 0) return false;
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> upsideDown(row * height);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.data());
    rgba.resize(upsideDown.size());
    // GL returns the bottom row first, so output row 0 is copied from row height - 1.
    for (int y = 0; y < height; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * row,
                    upsideDown.data() + static_cast<size_t>(height - 1 - y) * row, row);
    return true;
}

}  // namespace engine
