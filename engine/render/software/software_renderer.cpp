/*
 * Implements the renderer whose target is plain memory: queues are painted into a word buffer by
 * the frame painter, which gets this object as its image source and fetches pictures through
 * imageFor. A texture's handle is a pointer to a picture, either one allocated in adoptPixels and
 * deleted in releaseTexture, or the placeholder member that many textures may share. File images
 * and rendered text both enter through adoptPixels. The buffer and the target describing it change
 * together in resize, and picture and savePng read back whatever was painted last.
 */
#include "engine/render/software/software_renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/base/log.h"
#include "engine/render/image/png_codec.h"
#include "engine/render/placeholder.h"
#include "engine/render/text/font_cache.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {
namespace {

constexpr uint32_t kMagenta = 0xFFFF00FFu;
constexpr uint32_t kBlack = 0xFF000000u;

// Repacks bytes in R, G, B, A order into words by shifting, so the result doesn't depend on the
// machine's byte order: 11 22 33 44 (hex) becomes 0x44112233. image.pixels must hold width ×
// height whole pixels, since the loop is bounded by the word count alone.
std::vector<uint32_t> argbWords(const RgbaImage& image) {
    std::vector<uint32_t> words(static_cast<size_t>(image.width) * image.height);
    const uint8_t* p = image.pixels.data();
    for (uint32_t& w : words) {
        w = (uint32_t{p[3]} << 24) | (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
        p += RgbaImage::kBytesPerPixel;
    }
    return words;
}

software::Picture checkerboard() {
    std::vector<uint32_t> pixels(placeholder::kPixels * placeholder::kPixels);
    for (int y = 0; y < placeholder::kPixels; ++y)
        for (int x = 0; x < placeholder::kPixels; ++x)
            pixels[y * placeholder::kPixels + x] = placeholder::isMagenta(x, y) ? kMagenta : kBlack;
    // Nearest sampling takes one texel without mixing, so the squares keep hard edges when
    // stretched.
    return {software::Image(placeholder::kPixels, placeholder::kPixels, std::move(pixels)),
            software::Sampling::Nearest};
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height, std::unique_ptr<text::FontLocator> fonts)
    : placeholder_(checkerboard()), fonts_(std::make_unique<text::FontCache>(std::move(fonts))) {
    resize(width, height);
}

SoftwareRenderer::~SoftwareRenderer() {
    // Has to run in this body: once it ends, placeholder_ is destroyed, and a virtual call to
    // releaseTexture from the base destructor would no longer reach this class.
    textures().releaseAll();
}

void SoftwareRenderer::resize(int width, int height) {
    width = std::max(1, width);
    height = std::max(1, height);
    buffer_.assign(static_cast<size_t>(width) * height, kBlack);
    // assign may have moved the storage, so the target must be rebuilt after it; a pixel pointer
    // copied out earlier may dangle. The stride equals the width because rows are packed.
    target_ = {buffer_.data(), width, height, width};
}

// --- Textures --------------------------------------------------------------------------------

void SoftwareRenderer::releaseTexture(Texture&, void* handle) {
    // The placeholder is a member, not a heap object, so deleting it would corrupt memory. A null
    // handle, as renderText gives to text without pixels, passes through delete harmlessly.
    if (handle != &placeholder_) delete static_cast<software::Picture*>(handle);
}

bool SoftwareRenderer::adoptPixels(Texture& texture, const RgbaImage& image, float contentScale) {
    if (image.empty()) return false;
    // Owned through the texture's handle from here on; releaseTexture is what deletes it.
    auto* pixels = new software::Picture(
        software::Image(image.width, image.height, argbWords(image)), software::Sampling::Bilinear);
    textures().adopt(texture, image.width, image.height, contentScale, pixels);
    return true;
}

bool SoftwareRenderer::loadTexture(Texture& texture, const std::string& fullPath,
                                   float contentScale) {
    RgbaImage image;
    return readPngFile(fullPath, image) && adoptPixels(texture, image, contentScale);
}

void SoftwareRenderer::makePlaceholder(Texture& texture, float contentScale) {
    const int side = placeholder::side(contentScale);
    // The texture is told a side that depends on the content scale, while the shared picture keeps
    // its fixed pixel size.
    textures().adopt(texture, side, side, contentScale, &placeholder_);
}

software::SourceImage SoftwareRenderer::imageFor(Texture& texture) {
    if (!textures().holds(texture)) {
        // Made while another backend was current (a headless run that only now takes a
        // picture). Text cannot be rasterised again from the texture alone, so it stays out.
        if (texture.getPath().empty()) return {};
        // A texture already known to be a placeholder skips the file read, and a failed load ends
        // in a placeholder too, so the handle read below is one this renderer set.
        if (texture.isPlaceholder() ||
            !loadTexture(texture, texture.getPath(), texture.getContentScale()))
            makePlaceholder(texture, texture.getContentScale());
    }
    return {static_cast<software::Picture*>(texture.getHandle()), texture.getContentScale()};
}

// --- Text ------------------------------------------------------------------------------------

Size SoftwareRenderer::measureText(const std::string& text, const std::string& fontName,
                                   float fontSize) {
    // The floor keeps the divisions below away from zero.
    const float scale = std::max(0.01f, TextureCache::shared().getContentScale());
    // Fonts come in whole pixel sizes, but the result is divided by the exact scale: size 15 at
    // scale 1.25 is 18.75, measured at 19 pixels, and a width of 100 pixels is returned as 80.
    text::Font* font = fonts_->get(fontName, static_cast<int>(std::lround(fontSize * scale)));
    if (!font) return {0, 0};
    const text::TextSize size = text::measureText(*font, text);
    return {size.width / scale, size.height / scale};
}

TextImage SoftwareRenderer::renderText(const std::string& text, const std::string& fontName,
                                       float fontSize, float contentScale) {
    // A zero, negative or NaN scale becomes 1, since the size is divided by it at the end.
    contentScale = contentScale > 0 ? contentScale : 1;
    text::Font* font =
        fonts_->get(fontName, static_cast<int>(std::lround(fontSize * contentScale)));
    text::TextSize size;
    if (font) size = text::measureText(*font, text);
    auto* texture = new Texture();
    // The font is dereferenced only for a positive width, so a missing font relies on a default
    // TextSize having none.
    const RgbaImage pixels =
        size.width > 0 ? text::whiteRgba(text::rasterizeText(*font, text)) : RgbaImage{};
    // The rasterised height replaces the measured one, so the reported size matches the texture's
    // rows.
    if (!pixels.empty()) size.height = pixels.height;
    // Text without pixels still gets a texture of at least 1 × 1 with a null handle, so callers
    // receive a texture either way.
    if (!adoptPixels(*texture, pixels, contentScale))
        textures().adopt(*texture, std::max(size.width, 1), std::max(size.height, 1), contentScale,
                         nullptr);
    TextImage image;
    image.texture = texture;
    texture->release();
    image.size = {size.width / contentScale, size.height / contentScale};
    return image;
}

// --- Frames ----------------------------------------------------------------------------------

software::FrameMapping SoftwareRenderer::mapping(Size designSize, Rect viewPort,
                                                 Size frameSize) const {
    return software::FrameMapping::make(designSize, viewPort, frameSize, target_.width,
                                        target_.height);
}

void SoftwareRenderer::drawFrame(const RenderQueue& queue, Size designSize, Rect viewPort,
                                 Size frameSize) {
    drawCalls_ =
        painter_.paintFrame(queue, target_, mapping(designSize, viewPort, frameSize), *this);
}

void SoftwareRenderer::drawOver(const RenderQueue& queue, Size designSize, Rect viewPort,
                                Size frameSize) {
    // The draw call count is left alone here, so it still describes the last drawFrame.
    painter_.paintOver(queue, target_, mapping(designSize, viewPort, frameSize), *this);
}

RgbaImage SoftwareRenderer::picture() const {
    RgbaImage out;
    out.width = target_.width;
    out.height = target_.height;
    out.pixels.resize(static_cast<size_t>(out.width) * out.height * RgbaImage::kBytesPerPixel);
    uint8_t* to = out.pixels.data();
    for (int y = 0; y < target_.height; ++y) {
        const uint32_t* row = software::targetRow(target_, y, 0);
        for (int x = 0; x < target_.width; ++x, to += RgbaImage::kBytesPerPixel) {
            // The inverse of argbWords: 0xFF102030 is written as the bytes 10 20 30 FF.
            to[0] = static_cast<uint8_t>(row[x] >> 16);
            to[1] = static_cast<uint8_t>(row[x] >> 8);
            to[2] = static_cast<uint8_t>(row[x]);
            to[3] = static_cast<uint8_t>(row[x] >> 24);
        }
    }
    return out;
}

bool SoftwareRenderer::savePng(const std::string& path) const {
    std::string error;
    if (writePngFile(path, picture(), &error)) return true;
    logWarning("cannot save the screenshot: %s", error.c_str());
    return false;
}

}  // namespace engine
