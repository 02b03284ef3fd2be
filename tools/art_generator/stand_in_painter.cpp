/*
 * Paints each rectangle of a sheet onto one shared surface, in list order, so a later rectangle
 * overwrites an earlier one where they overlap. The painters take their colours from a hash of the
 * label and convert points to pixels, then fill the box and add outlines or a gradient. Text
 * passes through three steps: candidate line layouts, the largest font size that fits, then a
 * clipped blit. The fade must come last for each rectangle, because it rescales the alpha of
 * pixels already painted.
 */
#include "stand_in_painter.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/sdl2/font_cache.h"
#include "engine/render/sdl2/text_rasterizer.h"

namespace {

constexpr const char* kFont = "IPAexGothic";

struct Rgb {
    float r, g, b;
};

// FNV-1a over the label's bytes. Spelling it out keeps a label's colours the same on every
// platform, which std::hash does not promise. The unsigned char matters: a signed one would
// sign-extend UTF-8 bytes and change the result.
uint32_t labelHash(const std::string& label) {
    uint32_t h = 2166136261u;
    for (unsigned char c : label) h = (h ^ c) * 16777619u;
    return h;
}

// Expects a hue of 0 or more. With s and v at 1, hue 90 gives h = 1.5 and x = 0.5, so the second
// branch returns (0.5, 1, 0).
Rgb hsv(float hueDegrees, float s, float v) {
    const float c = v * s;
    const float h = std::fmod(hueDegrees, 360.0f) / 60.0f;
    const float x = c * (1 - std::fabs(std::fmod(h, 2.0f) - 1));
    const float m = v - c;
    Rgb rgb{0, 0, 0};
    if (h < 1)
        rgb = {c, x, 0};
    else if (h < 2)
        rgb = {x, c, 0};
    else if (h < 3)
        rgb = {0, c, x};
    else if (h < 4)
        rgb = {0, x, c};
    else if (h < 5)
        rgb = {x, 0, c};
    else
        rgb = {c, 0, x};
    return {rgb.r + m, rgb.g + m, rgb.b + m};
}

SDL_Color toColor(Rgb c) {
    // Adding 0.5 before the cast rounds to the nearest byte instead of truncating.
    auto byte = [](float f) { return static_cast<Uint8>(std::clamp(f, 0.0f, 1.0f) * 255 + 0.5f); };
    return {byte(c.r), byte(c.g), byte(c.b), 255};
}

struct Palette {
    Rgb fill, edge, top, bottom;
    SDL_Color ink;
};

Palette paletteFor(const std::string& label) {
    const uint32_t h = labelHash(label);
    const float hue = static_cast<float>(h % 360);
    // The shifts take hue, saturation and value from different parts of the hash, so labels that
    // share a hue can still differ. Saturation runs from 0.35 to 0.64 and value from 0.78 to 0.95.
    const float saturation = 0.35f + static_cast<float>((h >> 9) % 30) / 100.0f;
    const float value = 0.78f + static_cast<float>((h >> 17) % 18) / 100.0f;
    Palette p;
    p.fill = hsv(hue, saturation, value);
    p.edge = hsv(hue, std::min(1.0f, saturation + 0.3f), value * 0.45f);
    p.top = hsv(hue, saturation * 0.5f, 0.97f);
    p.bottom = hsv(hue, std::min(1.0f, saturation + 0.15f), 0.62f);
    // Weighs the channels by perceived brightness to choose dark or light ink. A blue fill of
    // (0.28, 0.28, 0.78) comes to about 0.34 and gets light ink.
    const float luminance = 0.299f * p.fill.r + 0.587f * p.fill.g + 0.114f * p.fill.b;
    p.ink = luminance > 0.55f ? SDL_Color{20, 20, 20, 255} : SDL_Color{250, 250, 250, 255};
    return p;
}

// The digit of "7" or "digit 7"; 0 when the label is not a digit.
char digitOf(const std::string& label) {
    std::string rest = label;
    if (rest.rfind("digit ", 0) == 0) rest = rest.substr(6);
    // Returns the character, not its value, so "0" gives '0', which is non-zero and still counts
    // as a digit. "12" gives 0.
    return rest.size() == 1 && rest[0] >= '0' && rest[0] <= '9' ? rest[0] : 0;
}

bool isBackground(const ArtRect& r) {
    return r.width == 320 && r.height == 480;
}

// "dialog frame": a nine-slice, stretched by its users, so it carries no text to smear.
bool isNineSliceFrame(const std::string& label) {
    return label == "frame" || (label.size() > 6 && label.ends_with(" frame"));
}

// Rounds outwards so that neighbours sharing a fractional edge overlap by a pixel instead of
// leaving a gap. At scale 1.5, x = 10 and width 5 cover 15 to 22.5, which becomes left 15 and
// width 8.
SDL_Rect pixelRect(const ArtRect& r, float scale) {
    const int left = static_cast<int>(std::floor(r.x * scale));
    const int top = static_cast<int>(std::floor(r.y * scale));
    const int right = static_cast<int>(std::ceil((r.x + r.width) * scale));
    const int bottom = static_cast<int>(std::ceil((r.y + r.height) * scale));
    return {left, top, right - left, bottom - top};
}

// Replaces the pixels, alpha included, without blending.
void fill(SDL_Surface* s, SDL_Rect r, SDL_Color c) {
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

void outline(SDL_Surface* s, SDL_Rect r, int width, SDL_Color c) {
    // Limits the border to half the shorter side so opposite strips cannot cross. A box one pixel
    // wide gets no outline.
    width = std::min({width, r.w / 2, r.h / 2});
    if (width <= 0) return;
    fill(s, {r.x, r.y, r.w, width}, c);
    fill(s, {r.x, r.y + r.h - width, r.w, width}, c);
    fill(s, {r.x, r.y, width, r.h}, c);
    fill(s, {r.x + r.w - width, r.y, width, r.h}, c);
}

void gradient(SDL_Surface* s, SDL_Rect r, Rgb top, Rgb bottom) {
    for (int row = 0; row < r.h; ++row) {
        // The last row reaches exactly the bottom colour; a single row takes the top colour and
        // avoids dividing by zero.
        const float t = r.h > 1 ? static_cast<float>(row) / (r.h - 1) : 0;
        const Rgb c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                    top.b + (bottom.b - top.b) * t};
        fill(s, {r.x, r.y + row, r.w, 1}, toColor(c));
    }
}

// The label as one line, or as two lines split at the space nearest its middle.
std::vector<std::string> layouts(const std::string& label) {
    std::vector<std::string> out{label};
    size_t best = std::string::npos;
    for (size_t i = label.find(' '); i != std::string::npos; i = label.find(' ', i + 1)) {
        const auto distance = [&](size_t at) {
            return std::abs(static_cast<long>(at) - static_cast<long>(label.size() / 2));
        };
        // On a tie the earlier space wins. "big red button" has 14 characters and spaces at 3 and
        // 7, so it splits at 7 into "big red" and "button".
        if (best == std::string::npos || distance(i) < distance(best)) best = i;
    }
    if (best != std::string::npos)
        out.push_back(label.substr(0, best) + "\n" + label.substr(best + 1));
    return out;
}

// The largest pixel size, at most `maxSize`, at which `text` fits `width` × `height`.
int fittingSize(engine::FontCache& fonts, const std::string& text, int width, int height,
                int maxSize) {
    constexpr int kReference = 32;
    TTF_Font* reference = fonts.get(kFont, kReference);
    if (!reference) return 0;
    int w = 0, h = 0;
    engine::measureTextPixels(reference, text, w, h);
    if (w <= 0 || h <= 0) return 0;
    // Estimates the size by scaling one measurement. Text measuring 96 × 40 at size 32, for a
    // space of 60 × 30, gives 32 × 0.625 = 20. Glyph sizes do not scale exactly, so the loop below
    // measures again and steps down until the text fits.
    int size = std::min(
        maxSize, static_cast<int>(kReference * std::min(float(width) / w, float(height) / h)));
    for (; size > 4; --size) {
        TTF_Font* font = fonts.get(kFont, size);
        if (!font) return 0;
        engine::measureTextPixels(font, text, w, h);
        if (w <= width && h <= height) break;
    }
    // The floor of 4 applies even when the text still does not fit; write() then clips it to the
    // box. A result of 0 is kept for a missing font or text with no extent, and means draw
    // nothing.
    return std::max(size, 4);
}

struct TextPlacement {
    std::string text;
    int size = 0;
};

TextPlacement bestPlacement(engine::FontCache& fonts, const std::string& label, int width,
                            int height, int maxSize) {
    TextPlacement best;
    for (const std::string& text : layouts(label)) {
        const int size = fittingSize(fonts, text, width, height, maxSize);
        // The strict comparison keeps the single line when both layouts reach the same size.
        if (size > best.size) best = {text, size};
    }
    return best;
}

// Draws `text` centred horizontally in `box`, its top at `top` (or centred when top < 0).
void write(SDL_Surface* s, engine::FontCache& fonts, const TextPlacement& placement, SDL_Rect box,
           int top, SDL_Color ink) {
    if (placement.size <= 0) return;
    TTF_Font* font = fonts.get(kFont, placement.size);
    SDL_Surface* text = font ? engine::rasterizeText(font, placement.text, ink) : nullptr;
    if (!text) return;
    SDL_Rect at{box.x + (box.w - text->w) / 2, top >= 0 ? top : box.y + (box.h - text->h) / 2,
                text->w, text->h};
    // Text wider or taller than the box must not spill onto its neighbours. The clip is reset
    // after the blit, since later fills on this surface would obey it too.
    SDL_SetClipRect(s, &box);
    SDL_SetSurfaceBlendMode(text, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(text, nullptr, s, &at);
    SDL_SetClipRect(s, nullptr);
    SDL_FreeSurface(text);
}

void paintBackground(SDL_Surface* s, const ArtRect& r, float scale, engine::FontCache& fonts) {
    const Palette p = paletteFor(r.label);
    const SDL_Rect box = pixelRect(r, scale);
    gradient(s, box, p.top, p.bottom);
    const int margin = static_cast<int>(8 * scale);
    const TextPlacement text =
        bestPlacement(fonts, r.label, box.w - 2 * margin, static_cast<int>(48 * scale),
                      static_cast<int>(22 * scale));
    // The gradient is palest at the top, so its own darker bottom colour serves as ink there.
    write(s, fonts, text, box, box.y + margin, toColor(p.bottom));
}

void paintFrame(SDL_Surface* s, const ArtRect& r, float scale) {
    const Palette p = paletteFor(r.label);
    const SDL_Rect box = pixelRect(r, scale);
    fill(s, box, toColor(p.fill));
    const int edge = std::max(1, static_cast<int>(2 * scale));
    outline(s, box, edge, toColor(p.edge));
    // The inner outline starts 5 points in, leaving a band of fill between the two. At scale 2 the
    // outer line covers pixels 0 to 3 and the inner one 10 and 11.
    const int inset = static_cast<int>(5 * scale);
    outline(s, {box.x + inset, box.y + inset, box.w - 2 * inset, box.h - 2 * inset},
            std::max(1, static_cast<int>(scale)), toColor(p.edge));
}

void paintBox(SDL_Surface* s, const ArtRect& r, float scale, engine::FontCache& fonts) {
    const Palette p = paletteFor(r.label);
    const SDL_Rect box = pixelRect(r, scale);
    fill(s, box, toColor(p.fill));
    const int edge = std::max(1, static_cast<int>(scale));
    outline(s, box, edge, toColor(p.edge));
    // Keeps text clear of the border by at least one pixel. At scale 2 this is 4, so a box 60
    // pixels wide leaves 52 for text.
    const int inner = edge + std::max(1, static_cast<int>(scale));
    const int width = box.w - 2 * inner, height = box.h - 2 * inner;
    if (width <= 0 || height <= 0) return;
    if (const char digit = digitOf(r.label)) {
        const TextPlacement text =
            bestPlacement(fonts, std::string(1, digit), width, height, height);
        write(s, fonts, text, box, -1, p.ink);
        return;
    }
    const TextPlacement text =
        bestPlacement(fonts, r.label, width, height, static_cast<int>(std::ceil(14 * scale)));
    write(s, fonts, text, box, -1, p.ink);
}

void fadeBox(SDL_Surface* s, const ArtRect& r, float scale) {
    if (r.opacity >= 1) return;
    SDL_Rect box = pixelRect(r, scale);
    SDL_Rect all{0, 0, s->w, s->h};
    // Pixels are written directly below, without SDL's clipping, so the box is first cut to the
    // surface.
    if (!SDL_IntersectRect(&box, &all, &box) || SDL_LockSurface(s) != 0) return;
    for (int y = box.y; y < box.y + box.h; ++y) {
        // The pitch counts bytes and may include padding, so the row is found through a byte
        // pointer before being read as 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = box.x; x < box.x + box.w; ++x) {
            uint8_t red, green, blue, alpha;
            SDL_GetRGBA(row[x], s->format, &red, &green, &blue, &alpha);
            // The painters leave the box opaque, so an opacity of 0.5 gives alpha 127. Whatever an
            // earlier rectangle drew here is already overwritten and does not show through.
            row[x] =
                SDL_MapRGBA(s->format, red, green, blue, static_cast<uint8_t>(alpha * r.opacity));
        }
    }
    SDL_UnlockSurface(s);
}

}  // namespace

SDL_Surface* paintStandIn(const ArtSheet& sheet, float scale, engine::FontCache& fonts) {
    // Rounding up keeps a partly covered last pixel, and the minimum of 1 avoids an empty surface.
    const int width = std::max(1, static_cast<int>(std::ceil(sheet.widthPoints() * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(sheet.heightPoints() * scale)));
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return nullptr;
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    for (const ArtRect& r : sheet.rects) {
        // Size is tested before the label, so a full-screen rectangle gets the gradient even if
        // its label ends in "frame".
        if (isBackground(r)) {
            paintBackground(s, r, scale, fonts);
        } else if (isNineSliceFrame(r.label)) {
            paintFrame(s, r, scale);
        } else {
            paintBox(s, r, scale, fonts);
        }
        fadeBox(s, r, scale);
    }
    return s;
}
