#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/geometry.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {
class FontCache;
}

namespace desktop {

// What the window draws over the game's picture for the person at the desk, never part of the
// game: the attitude gauge while the device is not lying still and flat, the stroke of a
// right-button tilt, circles where the fingers the keyboard holds down touch, the muted mark, a
// dimmed "paused" cover while the window has no focus, and short notes. Pixels are the
// renderer's output pixels.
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

    explicit WindowOverlay(SDL_Renderer* renderer);
    ~WindowOverlay();
    WindowOverlay(const WindowOverlay&) = delete;
    WindowOverlay& operator=(const WindowOverlay&) = delete;

    // Shown from `now` (seconds) for kNoteSeconds; a new note replaces the old one.
    void note(const std::string& text, double now);
    bool hasNote(double now) const { return !note_.empty() && now < noteUntil_; }
    // Over whatever the renderer holds now.
    void draw(const State& state, double now);

  private:
    void drawAttitude(const Attitude& attitude, float unit);
    void drawTiltDrag(const TiltDrag& drag, float unit);
    void drawFingers(const std::vector<engine::Point>& fingers, float unit);
    void drawPaused(int width, int height, float unit);
    void drawMuted(int width, float unit);
    void drawNote(int width, int height, float unit);
    // The text's texture, white, at `pixels` per em; null when no font can draw it.
    SDL_Texture* text(const std::string& words, int pixels, int& w, int& h);
    void drawText(const std::string& words, int pixels, float centreX, float centreY, bool backdrop,
                  float unit);

    SDL_Renderer* renderer_;
    std::unique_ptr<engine::FontCache> fonts_;
    struct Text {
        SDL_Texture* texture;
        int w, h;
    };
    std::map<std::pair<std::string, int>, Text> texts_;
    std::string note_;
    double noteUntil_ = 0;
};

}  // namespace desktop
