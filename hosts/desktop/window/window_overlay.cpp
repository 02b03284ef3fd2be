#include "hosts/desktop/window/window_overlay.h"

#include <algorithm>
#include <cmath>

#include "engine/data/string_table.h"

namespace desktop {
namespace {

constexpr const char* kFont = "IPAexGothic";
constexpr int kCircleSegments = 40;
// Plain, opaque colours that a glance (and a test) tells from the game's pictures.
constexpr engine::Color4B kGaugeRing{255, 214, 0, 255};
constexpr engine::Color4B kGaugeFace{0, 0, 0, 150};
constexpr engine::Color4B kGaugeDot{255, 64, 64, 255};
constexpr engine::Color4B kGaugeShake{255, 128, 0, 255};
constexpr engine::Color4B kFingerRing{0, 230, 255, 255};
constexpr engine::Color4B kFingerFill{0, 230, 255, 90};
constexpr engine::Color4B kPausedCover{0, 0, 0, 170};
constexpr engine::Color4B kBackdrop{0, 0, 0, 190};
constexpr engine::Color4B kWhite{255, 255, 255, 255};
constexpr float kPi = 3.14159265f;

}  // namespace

WindowOverlay::WindowOverlay(engine::Renderer& renderer) : renderer_(renderer) {}

// A disc as one strip running across it from left to right, top and bottom of the rim in turn,
// so that no pixel is covered twice (the translucent fills would darken there).
void WindowOverlay::fillCircle(float cx, float cy, float radius, Colour colour) {
    std::vector<engine::StripVertex> strip;
    constexpr int kHalf = kCircleSegments / 2;
    for (int i = 0; i <= kHalf; ++i) {
        const float a = kPi - kPi * static_cast<float>(i) / kHalf;
        const float x = cx + radius * std::cos(a), dy = radius * std::sin(a);
        strip.push_back(at(x, cy - dy));
        strip.push_back(at(x, cy + dy));
    }
    queue_.addTriangleStrip(nullptr, engine::BlendMode::Alpha, colour, strip.data(), strip.size());
}

void WindowOverlay::ring(float cx, float cy, float radius, float thickness, Colour colour) {
    std::vector<engine::StripVertex> strip;
    const float inner = std::max(0.0f, radius - thickness);
    for (int i = 0; i <= kCircleSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kCircleSegments;
        strip.push_back(at(cx + radius * std::cos(a), cy + radius * std::sin(a)));
        strip.push_back(at(cx + inner * std::cos(a), cy + inner * std::sin(a)));
    }
    queue_.addTriangleStrip(nullptr, engine::BlendMode::Alpha, colour, strip.data(), strip.size());
}

void WindowOverlay::thickLine(engine::Point from, engine::Point to, float thickness,
                              Colour colour) {
    const float dx = to.x - from.x, dy = to.y - from.y;
    const float length = std::hypot(dx, dy);
    if (length < 1) return;
    const float nx = -dy / length * thickness / 2, ny = dx / length * thickness / 2;
    const engine::StripVertex strip[] = {at(from.x + nx, from.y + ny), at(from.x - nx, from.y - ny),
                                         at(to.x + nx, to.y + ny), at(to.x - nx, to.y - ny)};
    queue_.addTriangleStrip(nullptr, engine::BlendMode::Alpha, colour, strip, 4);
}

void WindowOverlay::fillRect(float x, float y, float w, float h, Colour colour) {
    queue_.addColorRect({x, height_ - y - h, w, h}, colour);
}

void WindowOverlay::note(const std::string& text, double now) {
    note_ = text;
    noteUntil_ = now + kNoteSeconds;
}

void WindowOverlay::draw(const State& state, double now, int width, int height) {
    if (width <= 0 || height <= 0) return;
    queue_.clear();
    height_ = static_cast<float>(height);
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
    const engine::Size output{static_cast<float>(width), static_cast<float>(height)};
    renderer_.drawOver(queue_, output, {0, 0, output.width, output.height}, output);
}

// A bubble level seen from above: the dot is where gravity pulls across the screen (right and
// up as the game reads x and y); it turns hollow when the screen faces the floor.
void WindowOverlay::drawAttitude(const Attitude& a, float unit) {
    const float radius = 22 * unit;
    // In the corner above the stage's top buttons, so it hides none of them.
    const float cx = 8 * unit + radius, cy = 4 * unit + radius;
    fillCircle(cx, cy, radius, kGaugeFace);
    const Colour edge = a.shaking ? kGaugeShake : kGaugeRing;
    ring(cx, cy, radius, 2.5f * unit, edge);
    fillRect(cx - radius, cy - 0.5f * unit, 2 * radius, unit, edge);
    fillRect(cx - 0.5f * unit, cy - radius, unit, 2 * radius, edge);
    const float across = std::clamp(static_cast<float>(std::hypot(a.x, a.y)), 0.0f, 1.0f);
    const float angle = static_cast<float>(std::atan2(-a.y, a.x));
    const float reach = (radius - 5 * unit) * across;
    const float dx = cx + reach * std::cos(angle), dy = cy + reach * std::sin(angle);
    if (a.z > 0) {
        ring(dx, dy, 5 * unit, 2 * unit, kGaugeDot);
    } else {
        fillCircle(dx, dy, 5 * unit, kGaugeDot);
    }
}

// The gauge's colours: a ring where the button went down and a line out to the pointer.
void WindowOverlay::drawTiltDrag(const TiltDrag& drag, float unit) {
    thickLine(drag.from, drag.to, 1.5f * unit, kGaugeRing);
    ring(drag.from.x, drag.from.y, 5 * unit, 1.5f * unit, kGaugeRing);
    fillCircle(drag.to.x, drag.to.y, 3 * unit, kGaugeDot);
}

void WindowOverlay::drawFingers(const std::vector<engine::Point>& fingers, float unit) {
    for (const engine::Point& p : fingers) {
        fillCircle(p.x, p.y, 14 * unit, kFingerFill);
        ring(p.x, p.y, 14 * unit, 2.5f * unit, kFingerRing);
    }
}

void WindowOverlay::drawPaused(int width, int height, float unit) {
    fillRect(0, 0, static_cast<float>(width), static_cast<float>(height), kPausedCover);
    drawText(engine::StringTable::shared().get("window.paused"), static_cast<int>(24 * unit),
             width / 2.0f, height / 2.0f, false, unit);
}

void WindowOverlay::drawMuted(int width, float unit) {
    const std::string& muted = engine::StringTable::shared().get("window.muted");
    const Text* words = text(muted, static_cast<int>(9 * unit));
    if (!words) return;
    drawText(muted, static_cast<int>(9 * unit), width - 8 * unit - words->w / 2.0f,
             8 * unit + words->h / 2.0f, true, unit);
}

void WindowOverlay::drawNote(int width, int height, float unit) {
    drawText(note_, static_cast<int>(11 * unit), width / 2.0f, height - 60 * unit, true, unit);
}

const WindowOverlay::Text* WindowOverlay::text(const std::string& words, int pixels) {
    const auto key = std::make_pair(words, pixels);
    if (auto found = texts_.find(key); found != texts_.end()) return &found->second;
    engine::TextImage image = renderer_.renderText(words, kFont, static_cast<float>(pixels), 1);
    const int w = static_cast<int>(std::lround(image.size.width));
    const int h = static_cast<int>(std::lround(image.size.height));
    if (!image.texture || w <= 0 || h <= 0) return nullptr;
    return &(texts_[key] = {std::move(image), w, h});
}

void WindowOverlay::drawText(const std::string& words, int pixels, float centreX, float centreY,
                             bool backdrop, float unit) {
    const Text* shown = text(words, pixels);
    if (!shown) return;
    const float w = static_cast<float>(shown->w), h = static_cast<float>(shown->h);
    // On whole pixels, so that the picture's rows are not blurred into each other.
    const float x = std::round(centreX - w / 2.0f), y = std::round(centreY - h / 2.0f);
    if (backdrop) {
        const float pad = 4 * unit;
        fillRect(x - pad, y - pad, w + 2 * pad, h + 2 * pad, kBackdrop);
    }
    engine::Quad quad;
    quad.texture = shown->image.texture.get();
    quad.rect = {x, height_ - y - h, w, h};
    quad.color = kWhite;
    queue_.addQuad(quad);
}

}  // namespace desktop
