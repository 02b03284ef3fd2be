/*
 * Turns a sheet's list of labelled rectangles into one SDL picture. paintSheet makes a Cairo
 * image, paints the rectangles in list order and copies the result out. For each one, paintInPlace
 * sets the scale and position and clears the area, then paintRect clips to it, chooses a drawing
 * and hands it to draw.
 */
#include "painter.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "draw_kit.h"
#include "drawing_table.h"

namespace art {

void paintRect(cairo_t* cr, const std::string& sheet, const ArtRect& rect) {
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, rect.width, rect.height);
    cairo_clip(cr);
    cairo_new_path(cr);
    // Opacity is tested first, so a clear rectangle is Hidden whatever its label says.
    const Drawing d = rect.opacity <= 0 ? Drawing::Hidden
                                        : chooseDrawing(sheet, rect.label, rect.width, rect.height);
    const std::string words = lower(rect.label);
    draw(cr, d, {sheet, rect.label, words, rect.width, rect.height});
    cairo_restore(cr);
    // Restoring the context doesn't restore the path, so a path left over by a drawing is dropped
    // here before it can join the next one.
    cairo_new_path(cr);
}

namespace {

// Draws `r` into its place on the sheet; a later rectangle replaces what an earlier one drew
// where they overlap.
void paintInPlace(cairo_t* cr, const std::string& sheet, const ArtRect& r, float scale) {
    cairo_save(cr);
    // Scaling comes before moving, so x and y are in points too: at scale 2, an x of 10 lands on
    // pixel 20.
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, r.x, r.y);
    cairo_rectangle(cr, 0, 0, r.width, r.height);
    cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
    cairo_fill(cr);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    if (r.opacity > 0 && r.opacity < 1) {
        // The drawing goes into a group and is faded once as a whole. Fading each shape by itself
        // would let the lower ones show through the upper.
        cairo_push_group(cr);
        paintRect(cr, sheet, r);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, r.opacity);
    } else {
        paintRect(cr, sheet, r);
    }
    cairo_restore(cr);
}

// Cairo keeps colour premultiplied by alpha; PNG wants it straight.
uint32_t straightAlpha(uint32_t p) {
    const uint32_t a = p >> 24;
    if (a == 0) return 0;
    const auto straight = [a](uint32_t c) {
        // Adding a / 2 rounds to the nearest value: with alpha 128, a stored 64 becomes (16320 +
        // 64) / 128 = 128.
        return std::min<uint32_t>(255, (c * 255 + a / 2) / a);
    };
    return (a << 24) | (straight((p >> 16) & 0xff) << 16) | (straight((p >> 8) & 0xff) << 8) |
           straight(p & 0xff);
}

// A copy of Cairo's picture as an SDL surface with straight alpha; null when SDL cannot make one.
SDL_Surface* surfaceOf(cairo_surface_t* picture, int width, int height) {
    SDL_Surface* out =
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const unsigned char* src = cairo_image_surface_get_data(picture);
    const int stride = cairo_image_surface_get_stride(picture);
    for (int y = 0; y < height; ++y) {
        // Each side steps by its own row length in bytes, since either may pad its rows beyond the
        // width.
        const auto* in = reinterpret_cast<const uint32_t*>(src + y * stride);
        auto* row =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(out->pixels) + y * out->pitch);
        for (int x = 0; x < width; ++x) row[x] = straightAlpha(in[x]);
    }
    return out;
}

}  // namespace

SDL_Surface* paintSheet(const ArtSheet& sheet, float scale) {
    // Rounding up keeps a part-filled last pixel: 33 points at 1.5 make 50 pixels, not 49. An
    // empty sheet still gets one pixel.
    const int width = std::max(1, static_cast<int>(std::ceil(sheet.widthPoints() * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(sheet.heightPoints() * scale)));
    cairo_surface_t* target = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through the surface's status rather than a null pointer, and the
    // failed surface is still destroyed.
    if (cairo_surface_status(target) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(target);
        return nullptr;
    }
    cairo_t* cr = cairo_create(target);
    for (const ArtRect& r : sheet.rects) paintInPlace(cr, sheet.file, r, scale);
    cairo_destroy(cr);
    // Cairo must finish its pending drawing before the pixels are read directly.
    cairo_surface_flush(target);
    SDL_Surface* out = surfaceOf(target, width, height);
    cairo_surface_destroy(target);
    return out;
}

void releaseCaches() {
    releaseFace();
}

}  // namespace art
