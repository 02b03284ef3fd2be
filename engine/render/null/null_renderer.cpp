/*
 * Stands in for a drawing backend without making a GL call: textures get a size but no pixels, and
 * a frame is reduced to counts. Loading, placeholders and rendered text all end in the texture
 * cache's adopt with a null handle. Text is measured with real fonts once measureWith has supplied
 * a locator, and by a rough per-character estimate until then.
 */
#include "engine/render/null/null_renderer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "engine/render/placeholder.h"
#include "engine/render/text/font_cache.h"
#include "engine/render/text/text_layout.h"
#include "engine/render/texture.h"
#include "engine/render/texture_cache.h"

namespace engine {

// Reads just the first 24 bytes: the signature, then the IHDR chunk, whose width is at byte 16 and
// height at byte 20. A short or foreign file leaves both outputs untouched, but a zero size is
// stored before false is returned.
bool readPngSize(const std::string& path, int& width, int& height) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char header[24];
    const size_t n = std::fread(header, 1, sizeof header, f);
    std::fclose(f);
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (n < 24 || std::memcmp(header, signature, 8) != 0 ||
        std::memcmp(header + 12, "IHDR", 4) != 0)
        return false;
    // PNG stores integers high byte first, so 00 00 01 40 gives 320.
    auto be32 = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    width = be32(16);
    height = be32(20);
    return width > 0 && height > 0;
}

NullRenderer::NullRenderer() = default;
NullRenderer::~NullRenderer() = default;

void NullRenderer::measureWith(std::unique_ptr<text::FontLocator> locator) {
    fonts_ = std::make_unique<text::FontCache>(std::move(locator));
}

// Pixel data is never decoded, so a file damaged after its header still loads. On failure the
// texture and the loaded list stay unchanged.
bool NullRenderer::loadTexture(Texture& texture, const std::string& fullPath, float contentScale) {
    int w = 0, h = 0;
    if (!readPngSize(fullPath, w, h)) return false;
    textures().adopt(texture, w, h, contentScale, nullptr);
    loaded_.push_back(fullPath);
    return true;
}

void NullRenderer::makePlaceholder(Texture& texture, float contentScale) {
    const int side = placeholder::side(contentScale);
    textures().adopt(texture, side, side, contentScale, nullptr);
}

Size NullRenderer::measureText(const std::string& text, const std::string& fontName,
                               float fontSize) {
    if (fonts_) {
        // At the pixel size the drawing backends rasterise, so that sizes in points agree.
        const float scale = std::max(0.01f, TextureCache::shared().getContentScale());
        // With scale 2, 12.5 points become a 25-pixel font. The 0.01 floor on the scale keeps the
        // divisions below from dividing by zero.
        text::Font* font = fonts_->get(fontName, static_cast<int>(std::lround(fontSize * scale)));
        if (!font) return {0, 0};
        const text::TextSize pixels = text::measureText(*font, text);
        return {pixels.width / scale, pixels.height / scale};
    }
    // A rough metric: full width for multi-byte (CJK) characters, 0.6 for the rest.
    float width = 0, lineWidth = 0;
    int lines = 1;
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\n') {
            width = std::max(width, lineWidth);
            lineWidth = 0;
            ++lines;
            ++i;
            continue;
        }
        // The UTF-8 lead byte gives the length: at size 10, "A中" is 6 + 10 = 16 wide.
        const size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        lineWidth += (len >= 3 ? 1.0f : 0.6f) * fontSize;
        i += len;
    }
    // The last line has no newline to fold it in.
    width = std::max(width, lineWidth);
    return {width, lines * fontSize * 1.25f};
}

TextImage NullRenderer::renderText(const std::string& text, const std::string& fontName,
                                   float fontSize, float contentScale) {
    TextImage image;
    image.size = measureText(text, fontName, fontSize);
    Texture* t = new Texture();
    // Empty text still gets a texture at least one pixel wide, while image.size keeps the measured
    // points.
    textures().adopt(*t, std::max(1, int(image.size.width * contentScale)),
                     std::max(1, int(image.size.height * contentScale)), contentScale, nullptr);
    image.texture = t;
    t->release();
    return image;
}

void NullRenderer::drawFrame(const RenderQueue& queue, Size, Rect, Size) {
    last_.commands = queue.commands().size();
    last_.quads = queue.quads().size();
    ++framesDrawn_;
}

}  // namespace engine
