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

// Every rectangle of those sheets, each knowing its file.
inline std::vector<ArtRect> allRects(std::string& error) {
    std::vector<ArtRect> rects;
    for (const ArtSheet& sheet : allSheets(error))
        rects.insert(rects.end(), sheet.rects.begin(), sheet.rects.end());
    return rects;
}

// One rectangle drawn alone at `scale`, with a `margin`-pixel border of room around it.
struct Drawn {
    int width = 0, height = 0, margin = 0;
    std::vector<unsigned char> alpha;  // row by row
    std::vector<uint32_t> argb;        // row by row, premultiplied as Cairo keeps it
    unsigned char at(int x, int y) const { return alpha[y * width + x]; }
    uint32_t pixel(int x, int y) const { return argb[y * width + x]; }
    bool insideRect(int x, int y) const {
        return x >= margin && y >= margin && x < width - margin && y < height - margin;
    }
};

inline Drawn draw(const std::string& sheet, const ArtRect& rect, double scale, int margin) {
    Drawn d;
    d.margin = margin;
    d.width = static_cast<int>(std::ceil(rect.width * scale)) + 2 * margin;
    d.height = static_cast<int>(std::ceil(rect.height * scale)) + 2 * margin;
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, d.width, d.height);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, margin, margin);
    cairo_scale(cr, scale, scale);
    art::paintRect(cr, sheet, rect);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    d.alpha.resize(static_cast<size_t>(d.width) * d.height);
    d.argb.resize(d.alpha.size());
    for (int y = 0; y < d.height; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < d.width; ++x) {
            d.alpha[y * d.width + x] = row[x] >> 24;
            d.argb[y * d.width + x] = row[x];
        }
    }
    cairo_surface_destroy(s);
    return d;
}

// The first rectangle of `file` labelled `label` in `sheets`; null when there is none.
inline const ArtRect* findRect(const std::vector<ArtSheet>& sheets, const std::string& file,
                               const std::string& label) {
    for (const ArtSheet& sheet : sheets) {
        if (sheet.file != file) continue;
        for (const ArtRect& r : sheet.rects)
            if (r.label == label) return &r;
    }
    return nullptr;
}

// A rectangle of `file` at the origin, for drawing a label in a size of the test's choosing.
inline ArtRect rectOf(const std::string& file, float width, float height,
                      const std::string& label) {
    ArtRect r;
    r.file = file;
    r.width = width;
    r.height = height;
    r.label = label;
    return r;
}

// The lowest row holding a pixel at least `alpha` opaque, or -1.
inline int lowestRow(const Drawn& d, unsigned char alpha) {
    for (int y = d.height - 1; y >= 0; --y)
        for (int x = 0; x < d.width; ++x)
            if (d.at(x, y) >= alpha) return y;
    return -1;
}

}  // namespace art_test
