/*
 * Opens an SDL window, makes it the engine's output and plays one application in it until the
 * window is closed or a time limit passes. runWindowed opens a WindowEngine, starts the
 * application, then lets a WindowSession loop: SDL events become touches, tilt, shakes and keys,
 * and then one frame is stepped and presented. Director, View and SoundEngine are shared objects,
 * so the renderer and the frame size must be set before the application runs, and the renderer is
 * detached again before SDL quits.
 */
#include "hosts/desktop/window_host.h"

#include <SDL2/SDL.h>
#include <dlfcn.h>
#include <link.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "engine/audio/sdl2/sdl2_audio.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/clock.h"
#include "engine/base/ref.h"
#include "engine/platform/application.h"
#include "engine/platform/view.h"
#include "engine/render/sdl2/sdl2_renderer.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "hosts/desktop/window_input.h"
#include "hosts/desktop/window_shake.h"

// SDL 2 opens D-Bus (screen saver, input methods) and never shuts it down; the leak checker
// reads this list when the program is built with it.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
// Keeps the leak checker from listing, at exit, the suppressions that matched.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}

namespace desktop {
namespace {

// Catching up after a stall (a dragged window, a debugger) would replay it at full speed.
constexpr double kMaxLagSeconds = 0.25;

int keepMapped(dl_phdr_info* info, size_t, void*) {
    // The main program is listed with an empty name and is passed over. RTLD_NOLOAD makes dlopen
    // find only what is mapped already, and RTLD_NODELETE marks it to stay mapped through later
    // dlclose calls. The returned handle is dropped, as the mark is all that is wanted.
    if (info->dlpi_name && info->dlpi_name[0])
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    // Zero lets dl_iterate_phdr go on to the next library; another value would end the walk here.
    return 0;
}

// Graphics drivers that SDL unloads at quit would take their pointers to memory they still hold
// with them, and leak checkers would report that memory; the process ends right after anyway.
void keepLibrariesMappedUntilExit() {
    dl_iterate_phdr(keepMapped, nullptr);
}

std::string nextScreenshotName() {
    // Takes the first free number in the working directory: with 001 and 002 present it returns
    // 003. %03d is a least width, so 1000 simply gets a fourth digit. The overload with an error
    // code doesn't throw; on an error it returns false, so that name is taken and the loop ends.
    for (int n = 1;; ++n) {
        char name[64];
        std::snprintf(name, sizeof name, "milkatos-screenshot-%03d.png", n);
        std::error_code ec;
        if (!std::filesystem::exists(name, ec)) return name;
    }
}

// Plays an application that has already started. It only borrows the window, renderer and
// application, which must outlive it.
class WindowSession {
  public:
    WindowSession(SDL_Window* window, engine::Sdl2Renderer& renderer, engine::Application& app)
        : window_(window),
          renderer_(renderer),
          app_(app),
          fingers_([](engine::TouchDispatcher::Phase phase, int id, engine::Point pixel) {
              engine::Director::shared().queueTouch(phase, id, pixel);
          }) {}

    // Paces frames by a deadline that moves on by one interval each time, so a frame that ends a
    // little late shortens the next wait instead of slowing the game. At 0.1 s behind, frames
    // follow without delay until they have caught up; at 0.3 s, past kMaxLagSeconds, the deadline
    // restarts from now. A maxSeconds of 0 or less sets no limit.
    void run(double maxSeconds) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        const auto now = [&] { return SDL_GetPerformanceCounter() / frequency; };
        const double start = now();
        double nextFrame = start;
        while (!quit_) {
            handleEvents();
            if (quit_) break;
            engine::Director& director = engine::Director::shared();
            const double interval = director.getAnimationInterval();
            if (director.isAnimating()) {
                frame(interval);
            } else {
                // The null event leaves whatever arrives in the queue for handleEvents. The
                // deadline is set anew afterwards, so that time spent standing still isn't counted
                // as lag once frames start again.
                SDL_WaitEventTimeout(nullptr, 100);
                nextFrame = now();
                continue;
            }
            if (maxSeconds > 0 && now() - start >= maxSeconds) break;
            nextFrame += interval;
            const double wait = nextFrame - now();
            // The cast drops the part of a millisecond: a wait of 16.7 ms sleeps for 16. The
            // deadline itself isn't rounded, so these errors don't add up.
            if (wait > 0)
                SDL_Delay(static_cast<Uint32>(wait * 1000));
            else if (wait < -kMaxLagSeconds)
                nextFrame = now();
        }
        // Ending the session counts as going to the background, unless a lost focus has told the
        // application so already.
        if (!inBackground_) app_.applicationDidEnterBackground();
    }

  private:
    // The shake works on the tilt's fresh reading, and the director gets the result before it
    // steps, so that this frame already sees it. The tilt moves on by the director's interval, the
    // game by the engine's fixed frame delta.
    void frame(double interval) {
        const WindowTilt::Reading g = tilt_.step(interval);
        const WindowTilt::Reading felt = shake_.step(g);
        engine::Director& director = engine::Director::shared();
        director.setAccelerometerReading(felt.x, felt.y, felt.z);
        director.stepFrame(engine::Clock::kFrameDelta);
        // The picture is saved before present(), since SDL doesn't promise the back buffer's
        // contents after it. Clearing the wish first gives one attempt for each request, even if
        // saving fails.
        if (screenshotWanted_) {
            screenshotWanted_ = false;
            const std::string name = nextScreenshotName();
            if (renderer_.savePng(name))
                std::fprintf(stderr, "milkatos: screenshot saved to %s\n", name.c_str());
        }
        renderer_.present();
    }

    // For a director that isn't animating: run() then presents nothing, and an uncovered window
    // would keep its damage.
    void redrawStill() {
        engine::Director::shared().drawCurrentFrame();
        renderer_.present();
    }

    void updateFrameSize() {
        engine::View::shared().setFrameSize(static_cast<float>(renderer_.outputWidth()),
                                            static_cast<float>(renderer_.outputHeight()));
    }

    // Window coordinates to drawable pixels (they differ on high-density screens).
    engine::Point toPixels(int x, int y) const {
        // A window 800 units wide with 1600 pixels of output has a scale of 2, so x = 100 becomes
        // 200. A side of 0 takes the scale 1 instead of dividing by zero.
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const float sx = w > 0 ? static_cast<float>(renderer_.outputWidth()) / w : 1;
        const float sy = h > 0 ? static_cast<float>(renderer_.outputHeight()) / h : 1;
        return {x * sx, y * sy};
    }

    void handleEvents() {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            switch (e.type) {
                case SDL_QUIT:
                    quit_ = true;
                    break;
                case SDL_WINDOWEVENT:
                    windowEvent(e.window);
                    break;
                case SDL_MOUSEBUTTONDOWN:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        fingers_.press(toPixels(e.button.x, e.button.y), shiftKeys_ != 0,
                                       ctrlKeys_ != 0);
                    break;
                case SDL_MOUSEMOTION:
                    fingers_.move(toPixels(e.motion.x, e.motion.y));
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        fingers_.release(toPixels(e.button.x, e.button.y));
                    break;
                case SDL_KEYDOWN:
                    key(e.key.keysym.sym, true, e.key.repeat != 0);
                    break;
                case SDL_KEYUP:
                    key(e.key.keysym.sym, false, false);
                    break;
                default:
                    break;
            }
        }
    }

    void windowEvent(const SDL_WindowEvent& w) {
        switch (w.event) {
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                updateFrameSize();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                if (!engine::Director::shared().isAnimating()) redrawStill();
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                // The flag pairs the two focus events, so the application hears of each change
                // once. Fingers are cancelled before it is told, so that no touch stays down while
                // it is in the background.
                if (inBackground_) break;
                fingers_.cancelAll();
                inBackground_ = true;
                app_.applicationDidEnterBackground();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (!inBackground_) break;
                inBackground_ = false;
                app_.applicationWillEnterForeground();
                break;
            case SDL_WINDOWEVENT_CLOSE:
                quit_ = true;
                break;
            default:
                break;
        }
    }

    // Each side of a modifier has its own bit, left 1 and right 2. With both held the value is 3;
    // letting go of the left leaves 2, so the modifier still counts as held.
    static void holdModifier(unsigned& keys, unsigned bit, bool down) {
        keys = down ? (keys | bit) : (keys & ~bit);
    }

    // Modifiers are followed in event order: SDL's own state is already that of the last
    // event pumped, which may come after the click being handled.
    void key(SDL_Keycode code, bool down, bool repeat) {
        // These keys matter both going down and coming up, so they return before the filter below,
        // which passes only first presses.
        switch (code) {
            case SDLK_LEFT:
                tilt_.setArrow(WindowTilt::Left, down);
                return;
            case SDLK_RIGHT:
                tilt_.setArrow(WindowTilt::Right, down);
                return;
            case SDLK_UP:
                tilt_.setArrow(WindowTilt::Up, down);
                return;
            case SDLK_DOWN:
                tilt_.setArrow(WindowTilt::Down, down);
                return;
            case SDLK_LSHIFT:
            case SDLK_RSHIFT:
                holdModifier(shiftKeys_, code == SDLK_LSHIFT ? 1 : 2, down);
                if (!down && shiftKeys_ == 0) fingers_.shiftReleased();
                return;
            case SDLK_LCTRL:
            case SDLK_RCTRL:
                holdModifier(ctrlKeys_, code == SDLK_LCTRL ? 1 : 2, down);
                if (down && !repeat) fingers_.ctrlPressed();
                return;
            default:
                break;
        }
        if (!down || repeat) return;
        switch (code) {
            case SDLK_u:
                tilt_.turnUpsideDown();
                break;
            case SDLK_f:
                tilt_.layFlat();
                break;
            case SDLK_s:
                shake_.start();
                break;
            case SDLK_ESCAPE:
            case SDLK_BACKSPACE:
                engine::Director::shared().queueBackKey();
                break;
            case SDLK_F12:
                screenshotWanted_ = true;
                break;
            default:
                break;
        }
    }

    SDL_Window* window_;
    engine::Sdl2Renderer& renderer_;
    engine::Application& app_;
    WindowFingers fingers_;
    WindowTilt tilt_;
    WindowShake shake_;
    unsigned shiftKeys_ = (SDL_GetModState() & KMOD_SHIFT) ? 1 : 0;
    unsigned ctrlKeys_ = (SDL_GetModState() & KMOD_CTRL) ? 1 : 0;
    bool quit_ = false;
    bool inBackground_ = false;
    bool screenshotWanted_ = false;
};

// Everything the window needs, torn down in the reverse order whatever happens in between.
class WindowEngine {
  public:
    // Each step that succeeds is recorded in a member at once, so after a false return the
    // destructor undoes just what was made. Sizes come from the renderer, not from the options,
    // because a high-density window has more pixels than units.
    bool open(const WindowOptions& o) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr,
                         "milkatos: cannot open a window (%s); --headless runs without a display\n",
                         SDL_GetError());
            return false;
        }
        sdl_ = true;
        window_ =
            SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             o.width, o.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window_) {
            std::fprintf(stderr, "milkatos: cannot open a window: %s\n", SDL_GetError());
            return false;
        }
        renderer_ = engine::Sdl2Renderer::createForWindow(window_);
        if (!renderer_) return false;
        engine::SoundEngine::shared().setBackend(engine::Sdl2Audio::tryCreate());
        engine::View::shared().setFrameSize(static_cast<float>(renderer_->outputWidth()),
                                            static_cast<float>(renderer_->outputHeight()));
        engine::Renderer::setCurrent(renderer_.get());
        engine::Director::shared().setRenderer(renderer_.get());
        engine::Clock::useRealTime();
        return true;
    }

    // Scenes, textures and autoreleased objects go while the renderer still exists, then the
    // renderer before its window, and the window before SDL. This also runs after a failed open(),
    // hence the checks.
    ~WindowEngine() {
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setRenderer(nullptr);
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::shared().drain();
        engine::SoundEngine::shared().setBackend(nullptr);
        if (renderer_) engine::Renderer::setCurrent(nullptr);
        renderer_.reset();
        if (window_) SDL_DestroyWindow(window_);
        if (!sdl_) return;
        // Must come before SDL_Quit, which unloads the drivers.
        keepLibrariesMappedUntilExit();
        SDL_Quit();
    }

    SDL_Window* window() const { return window_; }
    // Valid only once open() has returned true.
    engine::Sdl2Renderer& renderer() const { return *renderer_; }

  private:
    bool sdl_ = false;
    SDL_Window* window_ = nullptr;
    std::unique_ptr<engine::Sdl2Renderer> renderer_;
};

}  // namespace

// Returns 1 when there is no application, no window or no successful start, and 0 once the session
// has ended. The session is declared after the host and so is destroyed before it.
int runWindowed(const WindowOptions& options) {
    if (!options.app) {
        std::fprintf(stderr, "milkatos: no application to run in the window\n");
        return 1;
    }
    WindowEngine host;
    if (!host.open(options)) return 1;
    // This only launches the game and comes back; the frames are run by the session below.
    if (!options.app->run()) {
        std::fprintf(stderr, "milkatos: the game did not start\n");
        return 1;
    }
    WindowSession session(host.window(), host.renderer(), *options.app);
    session.run(options.maxSeconds);
    return 0;
}

}  // namespace desktop
