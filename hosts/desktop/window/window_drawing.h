#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace engine {
class Renderer;
}  // namespace engine

namespace desktop {

// The window and what draws into it, with no SDL renderer on it: the GLES2 renderer on an
// OpenGL ES 2 context of the window, or the software renderer, whose pixels the window's surface
// shows. Made and used on the thread that runs the window.
class WindowDrawing {
  public:
    enum class Kind { Gles2, Software };

    // Opens a resizable window of width × height screen units called `title` drawn by the GLES2
    // renderer when `gles2` (falling back to software, with one message, when no ES 2 context
    // or shader can be made there), else by the software renderer. Null, with a message on
    // stderr, when no window can be opened.
    static std::unique_ptr<WindowDrawing> open(const std::string& title, int width, int height,
                                               bool gles2);
    ~WindowDrawing();
    WindowDrawing(const WindowDrawing&) = delete;
    WindowDrawing& operator=(const WindowDrawing&) = delete;

    SDL_Window* window() const { return window_; }
    engine::Renderer& renderer() const;
    Kind kind() const { return kind_; }
    // The drawable's size in pixels (more than the window's screen units on a high-density
    // screen).
    int outputWidth() const { return outputWidth_; }
    int outputHeight() const { return outputHeight_; }

    // The window changed size: the drawing follows it.
    void sizeChanged();
    // Shows the frame drawn last.
    void present();
    // The frame drawn last, before present(), as the bytes of a PNG. False, with the reason in
    // `why`, on failure.
    bool framePng(std::vector<uint8_t>& png, std::string& why) const;

  private:
    struct Gles2;
    struct Software;

    WindowDrawing() = default;
    bool openGles2(const std::string& title, int width, int height);
    bool openSoftware(const std::string& title, int width, int height);
    void closeWindow();

    SDL_Window* window_ = nullptr;
    Kind kind_ = Kind::Software;
    std::unique_ptr<Gles2> gles2_;
    std::unique_ptr<Software> software_;
    int outputWidth_ = 0, outputHeight_ = 0;
};

}  // namespace desktop
