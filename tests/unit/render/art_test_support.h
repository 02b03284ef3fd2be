/*
 * Reads the art manifests and paints one rectangle at a time on a Cairo surface of its own,
 * keeping just the alpha values. The margin around the rectangle makes paint that spills over its
 * edge visible to the tests.
 */
#pragma once

// Draws single manifest rectangles with the art painter for the art tests.
#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "art_manifest.h"
#include "painter.h"

namespace art_test {

// Every sheet of assets/art.tsv and assets/stage_art/*.tsv.
inline std::vector<ArtSheet> allSheets(std::string& error) {
    std::vector<ArtSheet> sheets;
    const std::filesystem::path assets = MILKATOS_ART_MANIFESTS;
    std::vector<std::string> manifests{(assets / "art.tsv").string()};
    std::vector<std::string> stages;
    for (const auto& entry : std::filesystem::directory_iterator(assets / "stage_art"))
        if (entry.path().extension() == ".tsv") stages.push_back(entry.path().string());
    // Directory order is unspecified; sorting keeps the sheet order the same from run to run.
    std::sort(stages.begin(), stages.end());
    manifests.insert(manifests.end(), stages.begin(), stages.end());
    // One unreadable manifest empties the whole result, so callers check the error first.
    for (const std::string& m : manifests)
        if (!readArtManifest(m, sheets, error)) return {};
    return sheets;
}

// One rectangle drawn alone at `scale`, with a `margin`-pixel border of room around it.
struct Drawn {
    int width = 0, height = 0, margin = 0;
    std::vector<unsigned char> alpha;  // row by row
    unsigned char at(int x, int y) const { return alpha[y * width + x]; }
    bool insideRect(int x, int y) const {
        return x >= margin && y >= margin && x < width - margin && y < height - margin;
    }
};

inline Drawn draw(const std::string& sheet, const ArtRect& rect, double scale, int margin) {
    Drawn d;
    d.margin = margin;
    // Rounded up so a partial pixel still fits: 15 wide at scale 1.5 with margin 3 gives 23 + 6 =
    // 29.
    d.width = static_cast<int>(std::ceil(rect.width * scale)) + 2 * margin;
    d.height = static_cast<int>(std::ceil(rect.height * scale)) + 2 * margin;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, d.height);
    cairo_t* cr = cairo_create(s);
    // Done before scaling, so the margin stays in pixels.
    cairo_translate(cr, margin, margin);
    cairo_scale(cr, scale, scale);
    art::paintRect(cr, sheet, rect);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    d.alpha.resize(static_cast<size_t>(d.width) * d.height);
    for (int y = 0; y < d.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        // An ARGB32 pixel is a native-endian word with alpha in its top byte. Rows are found by
        // stride because they may be padded.
        for (int x = 0; x < d.width; ++x) d.alpha[y * d.width + x] = row[x] >> 24;
    }
    cairo_surface_destroy(s);
    return d;
}

}  // namespace art_test
