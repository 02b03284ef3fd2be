#include "engine/render/text/text_layout.h"

#include <algorithm>

namespace engine::text {
namespace {

constexpr int kOpaque = 255;

struct Lines {
    std::vector<ShapedLine> shaped;
    TextSize size;
    int pictureHeight = 0;  // the rows, and below them what the lines' boxes reach
};

Lines shapeLines(Font& font, std::string_view text) {
    Lines lines;
    for (std::string_view line : splitLines(text)) {
        const int top = static_cast<int>(lines.shaped.size()) * font.rowHeight();
        lines.shaped.push_back(line.empty() ? ShapedLine{} : font.shape(line));
        lines.size.width = std::max(lines.size.width, lines.shaped.back().width);
        lines.pictureHeight = std::max(lines.pictureHeight, top + lines.shaped.back().height);
    }
    lines.size.height = static_cast<int>(lines.shaped.size()) * font.rowHeight();
    lines.pictureHeight = std::max(lines.pictureHeight, lines.size.height);
    return lines;
}

// `line` laid over `canvas` with its top-left corner at (left, top), as alpha blending lays one
// translucent picture over another (in the integer arithmetic labels have always used).
void layOver(CoverageImage& canvas, const CoverageImage& line, int left, int top) {
    const int x0 = std::max(0, left), x1 = std::min(canvas.width, left + line.width);
    const int y0 = std::max(0, top), y1 = std::min(canvas.height, top + line.height);
    for (int y = y0; y < y1; ++y) {
        const uint8_t* from = line.row(y - top);
        uint8_t* to = canvas.row(y);
        for (int x = x0; x < x1; ++x) {
            const int over = from[x - left];
            if (over == 0) continue;
            to[x] = over == kOpaque ? kOpaque
                                    : static_cast<uint8_t>(over + (to[x] * (kOpaque - over) >> 8));
        }
    }
}

}  // namespace

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    for (;;) {
        const size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return lines;
        text.remove_prefix(end + 1);
    }
}

TextSize measureText(Font& font, std::string_view text) {
    return shapeLines(font, text).size;
}

CoverageImage rasterizeText(Font& font, std::string_view text, TextAlignment alignment) {
    const Lines lines = shapeLines(font, text);
    if (lines.size.width <= 0 || lines.size.height <= 0) return {};
    CoverageImage canvas(lines.size.width, lines.pictureHeight);
    int top = 0;
    for (const ShapedLine& shaped : lines.shaped) {
        const CoverageImage line = font.render(shaped);
        if (!line.empty()) {
            const int left =
                alignment == TextAlignment::Centre ? (canvas.width - line.width) / 2 : 0;
            layOver(canvas, line, left, top);
        }
        top += font.rowHeight();
    }
    return canvas;
}

RgbaImage whiteRgba(const CoverageImage& coverage) {
    RgbaImage image;
    if (coverage.empty()) return image;
    image.width = coverage.width;
    image.height = coverage.height;
    image.pixels.resize(coverage.pixels.size() * RgbaImage::kBytesPerPixel);
    uint8_t* to = image.pixels.data();
    for (uint8_t alpha : coverage.pixels) {
        to[0] = to[1] = to[2] = kOpaque;
        to[3] = alpha;
        to += RgbaImage::kBytesPerPixel;
    }
    return image;
}

}  // namespace engine::text
