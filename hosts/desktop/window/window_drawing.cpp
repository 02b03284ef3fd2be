/*
 * Opens the game's window and shows frames in it, drawn either by OpenGL ES 2 or in software. open
 * tries GLES2 first when asked to and falls back to software with a new window; after that,
 * exactly one of gles2_ and software_ is set, and the other methods branch on which it is. A
 * change of window size has to reach sizeChanged, so that the renderer's output matches the window
 * again before present is called.
 */
#include "hosts/desktop/window/window_drawing.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/image/png_codec.h"
#include "engine/render/software/software_renderer.h"
#include "engine/render/software/target_region.h"
#include "engine/render/text/fontconfig/fontconfig_locator.h"

namespace desktop {
namespace {

constexpr Uint32 kWindowFlags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;

SDL_Window* createWindow(const std::string& title, int width, int height, Uint32 flags) {
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                         height, kWindowFlags | flags);
    if (!window) std::fprintf(stderr, "milkatos: cannot open a window: %s\n", SDL_GetError());
    return window;
}

// The GL standard has an ES context's version string begin with "OpenGL ES", nine characters;
// desktop GL starts with a number. A null string, as when no context is current, counts as not ES.
bool isEs2Context() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    return version && std::strncmp(version, "OpenGL ES", 9) == 0;
}

}  // namespace

struct WindowDrawing::Gles2 {
    SDL_GLContext context = nullptr;
    std::unique_ptr<engine::Gles2Renderer> renderer;

    // The renderer goes first, while the context its GL objects live in still exists.
    ~Gles2() {
        renderer.reset();
        if (context) SDL_GL_DeleteContext(context);
    }
};

struct WindowDrawing::Software {
    std::unique_ptr<engine::SoftwareRenderer> renderer;
};

std::unique_ptr<WindowDrawing> WindowDrawing::open(const std::string& title, int width, int height,
                                                   bool gles2) {
    std::unique_ptr<WindowDrawing> drawing(new WindowDrawing());
    // A failed openGles2 has closed its window again, so openSoftware starts with none.
    if (gles2 && drawing->openGles2(title, width, height)) return drawing;
    if (drawing->openSoftware(title, width, height)) return drawing;
    return nullptr;
}

// Drawing goes before the window, because the GL context was made for that window.
WindowDrawing::~WindowDrawing() {
    gles2_.reset();
    software_.reset();
    closeWindow();
}

void WindowDrawing::closeWindow() {
    if (window_) SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool WindowDrawing::openGles2(const std::string& title, int width, int height) {
    // OpenGL ES through EGL, as on the phone: Mesa gives an ES 2 context on any X server, and
    // on llvmpipe where there is no GPU.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window_ = createWindow(title, width, height, SDL_WINDOW_OPENGL);
    if (!window_) return false;
    auto gl = std::make_unique<Gles2>();
    gl->context = SDL_GL_CreateContext(window_);
    const char* failure = nullptr;
    if (!gl->context) {
        // This points into SDL's own error buffer, which later SDL calls may overwrite; the
        // message is therefore printed before anything is torn down.
        failure = SDL_GetError();
    } else if (!isEs2Context()) {
        failure = "the context made is not OpenGL ES";
    } else {
        gl->renderer =
            engine::Gles2Renderer::create(std::make_unique<engine::text::FontconfigLocator>());
        if (!gl->renderer) failure = "the shader cannot be built";
    }
    if (failure) {
        std::fprintf(stderr,
                     "milkatos: no OpenGL ES 2 drawing for the window (%s); drawing in software\n",
                     failure);
        // Frees the context before its window, and leaves window_ null for the software attempt.
        gl.reset();
        closeWindow();
        return false;
    }
    SDL_GL_SetSwapInterval(0);  // the window paces its frames itself
    // Must be set before sizeChanged, which looks at gles2_ to know which way to measure.
    gles2_ = std::move(gl);
    kind_ = Kind::Gles2;
    sizeChanged();
    return true;
}

bool WindowDrawing::openSoftware(const std::string& title, int width, int height) {
    // Otherwise SDL shows the window's surface through an OpenGL texture of an SDL renderer of
    // its own, which costs the GL driver's start-up that drawing in software is meant to spare.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // Made without the OpenGL flag, since SDL does not let a window surface be combined with GL
    // drawing on the same window.
    window_ = createWindow(title, width, height, 0);
    if (!window_) return false;
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) {
        std::fprintf(stderr, "milkatos: cannot draw into the window: %s\n", SDL_GetError());
        closeWindow();
        return false;
    }
    software_ = std::make_unique<Software>();
    software_->renderer = std::make_unique<engine::SoftwareRenderer>(
        surface->w, surface->h, std::make_unique<engine::text::FontconfigLocator>());
    kind_ = Kind::Software;
    sizeChanged();
    return true;
}

// Valid only on a drawing that open returned; before that neither renderer exists.
engine::Renderer& WindowDrawing::renderer() const {
    if (gles2_) return *gles2_->renderer;
    return *software_->renderer;
}

void WindowDrawing::sizeChanged() {
    if (gles2_) {
        // The drawable size is in pixels, which on a high-DPI screen can be more than the window's
        // size.
        SDL_GL_GetDrawableSize(window_, &outputWidth_, &outputHeight_);
        gles2_->renderer->setOutputSize(outputWidth_, outputHeight_);
        return;
    }
    // Asked for each time and not kept, because SDL makes a new surface after a resize and the old
    // pointer is then no longer valid.
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (!surface) return;
    outputWidth_ = surface->w;
    outputHeight_ = surface->h;
    engine::SoftwareRenderer& renderer = *software_->renderer;
    // Spares the renderer a resize when nothing changed, as on the first call from openSoftware,
    // which built it at this very size.
    if (renderer.width() != outputWidth_ || renderer.height() != outputHeight_)
        renderer.resize(outputWidth_, outputHeight_);
}

void WindowDrawing::present() {
    if (gles2_) {
        SDL_GL_SwapWindow(window_);
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    const engine::software::PixelTarget& pixels = software_->renderer->pixels();
    // The surface can already have the new size while the renderer still has the old one; that
    // frame is skipped rather than copied past the end of a row or of the surface.
    if (!surface || surface->w != pixels.width || surface->h != pixels.height) return;
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
    const Uint32 format = surface->format->format;
    // SDL_PIXELFORMAT_RGB888 is 0xXXRRGGBB: the renderer's rows as they are, alpha unused.
    if (format == SDL_PIXELFORMAT_ARGB8888 || format == SDL_PIXELFORMAT_RGB888) {
        // Bytes of real pixels in a row: 100 pixels make 400. The surface's pitch may be larger,
        // so rows are copied one by one.
        const size_t row = static_cast<size_t>(pixels.width) * 4;
        for (int y = 0; y < pixels.height; ++y)
            std::memcpy(
                static_cast<uint8_t*>(surface->pixels) + static_cast<size_t>(y) * surface->pitch,
                engine::software::targetRow(pixels, y, 0), row);
    } else {
        // For other surface formats SDL converts while copying. The renderer's stride counts
        // pixels and SDL wants bytes, hence the 4.
        SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_ARGB8888, pixels.pixels,
                          pixels.stride * 4, format, surface->pixels, surface->pitch);
    }
    // The surface has to be unlocked before SDL can put it on the screen.
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    SDL_UpdateWindowSurface(window_);
}

bool WindowDrawing::framePng(std::vector<uint8_t>& png, std::string& why) const {
    // The software renderer still holds its picture in memory, while a GL frame has to be read
    // back first, which can fail. In both cases why carries the reason for a failure.
    if (software_) return engine::encodePng(software_->renderer->picture(), png, &why);
    engine::RgbaImage image;
    if (!gles2_->renderer->readPixels(image.pixels, image.width, image.height)) {
        why = "the frame cannot be read back";
        return false;
    }
    return engine::encodePng(image, png, &why);
}

}  // namespace desktop
