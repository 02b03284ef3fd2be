#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/render/render_queue.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace desktop {

// What the window draws over the game's picture for the person at the desk, never part of the
// game: the attitude gauge while the device is not lying still and flat, the stroke of a
// right-button tilt, circles where the fingers the keyboard holds down touch, the muted mark, a
// dimmed "paused" cover while the window has no focus, and short notes. Pixels are the
// renderer's output pixels, from the top left; the marks are drawn by the window's renderer over
// the frame it drew last.
class WindowOverlay {
  public:
    struct Attitude {
        bool shown = false;
        double x = 0, y = 0, z = -1;  // g, as the game reads it
        bool shaking = false;
    };
    // Where the right button went down and where the pointer leans the device to.
    struct TiltDrag {
        engine::Point from, to;
    };
    struct State {
        Attitude attitude;
        std::optional<TiltDrag> tiltDrag;
        std::vector<engine::Point> fingers;
        bool muted = false;
        bool paused = false;
    };

    static constexpr double kNoteSeconds = 3;

    explicit WindowOverlay(engine::Renderer& renderer);
    WindowOverlay(const WindowOverlay&) = delete;
    WindowOverlay& operator=(const WindowOverlay&) = delete;

    // Shown from `now` (seconds) for kNoteSeconds; a new note replaces the old one.
    void note(const std::string& text, double now);
    bool hasNote(double now) const { return !note_.empty() && now < noteUntil_; }
    // Over whatever the renderer holds now, on an output of width × height pixels.
    void draw(const State& state, double now, int width, int height);

  private:
    using Colour = engine::Color4B;
    struct Text {
        engine::TextImage image;
        int w, h;
    };

    void fillCircle(float cx, float cy, float radius, Colour colour);
    void ring(float cx, float cy, float radius, float thickness, Colour colour);
    void thickLine(engine::Point from, engine::Point to, float thickness, Colour colour);
    void fillRect(float x, float y, float w, float h, Colour colour);
    // A point of the output (y down) in the queue's points (y up).
    engine::StripVertex at(float x, float y) const { return {{x, height_ - y}}; }
    void drawAttitude(const Attitude& attitude, float unit);
    void drawTiltDrag(const TiltDrag& drag, float unit);
    void drawFingers(const std::vector<engine::Point>& fingers, float unit);
    void drawPaused(int width, int height, float unit);
    void drawMuted(int width, float unit);
    void drawNote(int width, int height, float unit);
    // The text's picture, white, at `pixels` per em; null when no font can draw it.
    const Text* text(const std::string& words, int pixels);
    void drawText(const std::string& words, int pixels, float centreX, float centreY, bool backdrop,
                  float unit);

    engine::Renderer& renderer_;
    engine::RenderQueue queue_;
    float height_ = 0;
    std::map<std::pair<std::string, int>, Text> texts_;
    std::string note_;
    double noteUntil_ = 0;
};

}  // namespace desktop
