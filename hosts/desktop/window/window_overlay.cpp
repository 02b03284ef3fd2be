#include "hosts/desktop/window/window_overlay.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/render/sdl2/font_cache.h"
#include "engine/render/sdl2/text_rasterizer.h"

namespace desktop {
namespace {

constexpr const char* kFont = "IPAexGothic";
constexpr int kCircleSegments = 40;
// Plain, opaque colours that a glance (and a test) tells from the game's pictures.
constexpr SDL_Color kGaugeRing{255, 214, 0, 255};
constexpr SDL_Color kGaugeFace{0, 0, 0, 150};
constexpr SDL_Color kGaugeDot{255, 64, 64, 255};
constexpr SDL_Color kGaugeShake{255, 128, 0, 255};
constexpr SDL_Color kFingerRing{0, 230, 255, 255};
constexpr SDL_Color kFingerFill{0, 230, 255, 90};
constexpr SDL_Color kPausedCover{0, 0, 0, 170};
constexpr SDL_Color kBackdrop{0, 0, 0, 190};
constexpr float kPi = 3.14159265f;

SDL_Vertex vertex(float x, float y, SDL_Color c) {
    return {{x, y}, c, {0, 0}};
}

void fillCircle(SDL_Renderer* r, float cx, float cy, float radius, SDL_Color c) {
    std::vector<SDL_Vertex> v;
    v.push_back(vertex(cx, cy, c));
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kCircleSegments;
        v.push_back(vertex(cx + radius * std::cos(a), cy + radius * std::sin(a), c));
    }
    std::vector<int> index;
    for (int i = 1; i <= kCircleSegments; ++i) index.insert(index.end(), {0, i, i + 1});
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), index.data(),
                       static_cast<int>(index.size()));
}

void ring(SDL_Renderer* r, float cx, float cy, float radius, float thickness, SDL_Color c) {
    std::vector<SDL_Vertex> v;
    const float inner = std::max(0.0f, radius - thickness);
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kCircleSegments;
        v.push_back(vertex(cx + radius * std::cos(a), cy + radius * std::sin(a), c));
        v.push_back(vertex(cx + inner * std::cos(a), cy + inner * std::sin(a), c));
    }
    std::vector<int> index;
    for (int i = 0; i < kCircleSegments; ++i) {
        const int o = 2 * i;
        index.insert(index.end(), {o, o + 1, o + 2, o + 1, o + 3, o + 2});
    }
    SDL_RenderGeometry(r, nullptr, v.data(), static_cast<int>(v.size()), index.data(),
                       static_cast<int>(index.size()));
}

void thickLine(SDL_Renderer* r, engine::Point from, engine::Point to, float thickness,
               SDL_Color c) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    if (length < 1) return;
    const float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    const SDL_Vertex v[] = {vertex(from.x + nx, from.y + ny, c),
                            vertex(from.x - nx, from.y - ny, c), vertex(to.x + nx, to.y + ny, c),
                            vertex(to.x - nx, to.y - ny, c)};
    const int index[] = {0, 1, 2, 1, 3, 2};
    SDL_RenderGeometry(r, nullptr, v, 4, index, 6);
}

void fillRect(SDL_Renderer* r, float x, float y, float w, float h, SDL_Color c) {
    SDL_SetRenderDrawColor(r, c.r, c.g, c.b, c.a);
    const SDL_FRect rect{x, y, w, h};
    SDL_RenderFillRectF(r, &rect);
}

}  // namespace

WindowOverlay::WindowOverlay(SDL_Renderer* renderer)
    : renderer_(renderer), fonts_(std::make_unique<engine::FontCache>()) {}

WindowOverlay::~WindowOverlay() {
    for (auto& [key, t] : texts_) SDL_DestroyTexture(t.texture);
}

void WindowOverlay::note(const std::string& text, double now) {
    note_ = text;
    noteUntil_ = now + kNoteSeconds;
}

void WindowOverlay::draw(const State& state, double now) {
    int width = 0, height = 0;
    if (!renderer_ || SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    // Sizes follow the window, so the marks look the same at any window size.
    const float unit = std::max(1.0f, static_cast<float>(std::min(width, height)) / 320.0f);
    if (state.paused) {
        drawPaused(width, height, unit);
    } else {
        drawFingers(state.fingers, unit);
        if (state.tiltDrag) drawTiltDrag(*state.tiltDrag, unit);
        if (state.attitude.shown) drawAttitude(state.attitude, unit);
    }
    if (state.muted) drawMuted(width, unit);
    if (hasNote(now)) drawNote(width, height, unit);
}

// A bubble level seen from above: the dot is where gravity pulls across the screen (right and
// up as the game reads x and y); it turns hollow when the screen faces the floor.
void WindowOverlay::drawAttitude(const Attitude& a, float unit) {
    const float radius = 22 * unit;
    // In the corner above the stage's top buttons, so it hides none of them.
    const float cx = 8 * unit + radius, cy = 4 * unit + radius;
    fillCircle(renderer_, cx, cy, radius, kGaugeFace);
    const SDL_Color edge = a.shaking ? kGaugeShake : kGaugeRing;
    ring(renderer_, cx, cy, radius, 2.5f * unit, edge);
    fillRect(renderer_, cx - radius, cy - 0.5f * unit, 2 * radius, unit, edge);
    fillRect(renderer_, cx - 0.5f * unit, cy - radius, unit, 2 * radius, edge);
    const float across = std::clamp(static_cast<float>(std::hypot(a.x, a.y)), 0.0f, 1.0f);
    const float angle = static_cast<float>(std::atan2(-a.y, a.x));
    const float reach = (radius - 5 * unit) * across;
    const float dx = cx + reach * std::cos(angle), dy = cy + reach * std::sin(angle);
    if (a.z > 0) {
        ring(renderer_, dx, dy, 5 * unit, 2 * unit, kGaugeDot);
    } else {
        fillCircle(renderer_, dx, dy, 5 * unit, kGaugeDot);
    }
}

// The gauge's colours: a ring where the button went down and a line out to the pointer.
void WindowOverlay::drawTiltDrag(const TiltDrag& drag, float unit) {
    thickLine(renderer_, drag.from, drag.to, 1.5f * unit, kGaugeRing);
    ring(renderer_, drag.from.x, drag.from.y, 5 * unit, 1.5f * unit, kGaugeRing);
    fillCircle(renderer_, drag.to.x, drag.to.y, 3 * unit, kGaugeDot);
}

void WindowOverlay::drawFingers(const std::vector<engine::Point>& fingers, float unit) {
    for (const engine::Point& p : fingers) {
        fillCircle(renderer_, p.x, p.y, 14 * unit, kFingerFill);
        ring(renderer_, p.x, p.y, 14 * unit, 2.5f * unit, kFingerRing);
    }
}

void WindowOverlay::drawPaused(int width, int height, float unit) {
    fillRect(renderer_, 0, 0, static_cast<float>(width), static_cast<float>(height), kPausedCover);
    drawText("一時停止中\npaused", static_cast<int>(24 * unit), width / 2.0f, height / 2.0f, false,
             unit);
}

void WindowOverlay::drawMuted(int width, float unit) {
    int w = 0, h = 0;
    if (!text("ミュート (M)", static_cast<int>(9 * unit), w, h)) return;
    drawText("ミュート (M)", static_cast<int>(9 * unit), width - 8 * unit - w / 2.0f,
             8 * unit + h / 2.0f, true, unit);
}

void WindowOverlay::drawNote(int width, int height, float unit) {
    drawText(note_, static_cast<int>(11 * unit), width / 2.0f, height - 60 * unit, true, unit);
}

SDL_Texture* WindowOverlay::text(const std::string& words, int pixels, int& w, int& h) {
    const auto key = std::make_pair(words, pixels);
    if (auto found = texts_.find(key); found != texts_.end()) {
        w = found->second.w;
        h = found->second.h;
        return found->second.texture;
    }
    TTF_Font* font = fonts_->get(kFont, pixels);
    SDL_Surface* surface =
        font ? engine::rasterizeText(font, words, {255, 255, 255, 255}) : nullptr;
    if (!surface) return nullptr;
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer_, surface);
    w = surface->w;
    h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) return nullptr;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    texts_[key] = {texture, w, h};
    return texture;
}

void WindowOverlay::drawText(const std::string& words, int pixels, float centreX, float centreY,
                             bool backdrop, float unit) {
    int w = 0, h = 0;
    SDL_Texture* texture = text(words, pixels, w, h);
    if (!texture) return;
    const float x = centreX - w / 2.0f, y = centreY - h / 2.0f;
    if (backdrop) {
        const float pad = 4 * unit;
        fillRect(renderer_, x - pad, y - pad, w + 2 * pad, h + 2 * pad, kBackdrop);
    }
    const SDL_FRect where{x, y, static_cast<float>(w), static_cast<float>(h)};
    SDL_RenderCopyF(renderer_, texture, nullptr, &where);
}

}  // namespace desktop
