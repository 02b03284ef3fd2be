#include "hosts/desktop/window/window_host.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <dlfcn.h>
#include <link.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/audio/sdl2/sdl2_audio.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/ref.h"
#include "engine/data/string_table.h"
#include "engine/data/user_default.h"
#include "engine/platform/application.h"
#include "engine/platform/view.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/platform/java_bridge.h"
#include "hosts/desktop/script/session_recorder.h"
#include "hosts/desktop/window/desktop_opener.h"
#include "hosts/desktop/window/desktop_services.h"
#include "hosts/desktop/window/picture_folder.h"
#include "hosts/desktop/window/wheel_pinch.h"
#include "hosts/desktop/window/window_drawing.h"
#include "hosts/desktop/window/window_fingers.h"
#include "hosts/desktop/window/window_icon.h"
#include "hosts/desktop/window/window_overlay.h"
#include "hosts/desktop/window/window_shake.h"
#include "hosts/desktop/window/window_tilt.h"

// SDL 2 opens D-Bus (screen saver, input methods) and never shuts it down; the leak checker
// reads this list when the program is built with it.
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}
extern "C" __attribute__((visibility("default"), used)) const char* __lsan_default_options() {
    return "print_suppressions=0";
}
// Mesa's GL driver threads use dynamic TLS, and the leak checker's guess at glibc's TLS layout
// (google/sanitizers#1322) can take one of their blocks for a range it may scan and crash at
// exit, depending only on where the blocks happen to lie. Without the interception the leak
// check still scans the threads' static TLS and their stacks.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace desktop {
namespace {

// Catching up after a stall (a dragged window, a debugger) would replay it at full speed.
constexpr double kMaxLagSeconds = 0.25;
constexpr const char* kMutedKey = "DesktopSoundMuted";
// The reading handed to the game, in steps of a millionth of a g: finer than any sensor, and
// a tilt eased back to rest reaches it exactly instead of creeping towards it for ever.
constexpr double kReadingSteps = 1e6;
// Closer to lying flat than this, the gauge has nothing to show.
constexpr double kFlatTolerance = 0.01;

double quantised(double g) {
    return std::round(g * kReadingSteps) / kReadingSteps;
}

double secondsNow() {
    return static_cast<double>(SDL_GetPerformanceCounter()) /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

int keepMapped(dl_phdr_info* info, size_t, void*) {
    if (info->dlpi_name && info->dlpi_name[0])
        dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
    return 0;
}

// Graphics drivers that SDL unloads at quit would take their pointers to memory they still hold
// with them, and leak checkers would report that memory; the process ends right after anyway.
void keepLibrariesMappedUntilExit() {
    dl_iterate_phdr(keepMapped, nullptr);
}

std::vector<std::string> stringArguments(std::initializer_list<JavaArg> args) {
    std::vector<std::string> texts;
    for (const JavaArg& a : args) {
        if (a.kind == JavaArg::Kind::String) texts.push_back(a.text);
    }
    return texts;
}

class WindowSession {
  public:
    WindowSession(WindowDrawing& drawing, engine::Application& app, SessionRecorder* recorder)
        : window_(drawing.window()),
          drawing_(drawing),
          app_(app),
          recorder_(recorder),
          fingers_([this](engine::TouchDispatcher::Phase phase, int id, engine::Point pixel) {
              touch(phase, id, pixel);
          }),
          wheel_([this](engine::TouchDispatcher::Phase phase, int id, engine::Point pixel) {
              touch(phase, id, pixel);
          }),
          overlay_(drawing.renderer()),
          services_(openWithDesktop,
                    [this](const std::string& text) { overlay_.note(text, secondsNow()); }) {
        JavaBridge::setStandIn(
            [this](const char* className, const char* method, std::initializer_list<JavaArg> args) {
                services_.call(className, method, stringArguments(args));
            });
        muted_ = engine::UserDefault::shared().getBoolForKey(kMutedKey);
        applyMute();
    }

    ~WindowSession() { JavaBridge::setStandIn(nullptr); }
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    void run(double maxSeconds) {
        const auto now = secondsNow;
        const double start = now();
        double nextFrame = start;
        while (!quit_) {
            handleEvents();
            if (quit_) break;
            wheel_.update(now());
            reapOpeners();
            engine::Director& director = engine::Director::shared();
            const double interval = director.getAnimationInterval();
            if (director.isAnimating()) {
                frame(interval);
            } else {
                if (overlayStale_) redrawStill();
                // Paused in the background, the time limit still counts.
                if (maxSeconds > 0 && now() - start >= maxSeconds) break;
                SDL_WaitEventTimeout(nullptr, 100);
                nextFrame = now();
                continue;
            }
            if (maxSeconds > 0 && now() - start >= maxSeconds) break;
            nextFrame += interval;
            const double wait = nextFrame - now();
            if (wait > 0)
                SDL_Delay(static_cast<Uint32>(wait * 1000));
            else if (wait < -kMaxLagSeconds)
                nextFrame = now();
        }
        endLog();
        if (recorder_) recorder_->finish();
        if (!inBackground_) app_.applicationDidEnterBackground();
    }

  private:
    void frame(double interval) {
        const WindowTilt::Reading g = tilt_.step(interval);
        const WindowTilt::Reading raw = shake_.step(g);
        reading_ = {quantised(raw.x), quantised(raw.y), quantised(raw.z)};
        engine::Director& director = engine::Director::shared();
        if (recorder_) recorder_->accel(reading_.x, reading_.y, reading_.z);
        director.setAccelerometerReading(reading_.x, reading_.y, reading_.z);
        director.stepFrame(engine::Clock::kFrameDelta);
        if (recorder_) recorder_->frame();
        fingers_.frameDone();
        // The screenshot is the game's own picture, without the marks drawn over it.
        if (screenshotWanted_) {
            screenshotWanted_ = false;
            saveScreenshot();
        }
        drawOverlay();
        drawing_.present();
    }

    void saveScreenshot() {
        std::string error;
        const std::string path = desktop::saveScreenshot(
            screenshotFolder(),
            [this](std::vector<uint8_t>& png, std::string& why) {
                return drawing_.framePng(png, why);
            },
            error);
        if (path.empty()) {
            std::fprintf(stderr, "milkatos: %s\n", error.c_str());
            overlay_.note(engine::StringTable::shared().get("window.note.screenshot_failed"),
                          secondsNow());
            return;
        }
        std::fprintf(stderr, "milkatos: screenshot saved to %s\n", path.c_str());
        const std::string name = path.substr(path.find_last_of('/') + 1);
        // A replay of the lines above ends where the picture was taken.
        note(("F12: " + name).c_str());
        overlay_.note(
            engine::fillIn(engine::StringTable::shared().get("window.note.screenshot_saved"),
                           {{"file", name}}),
            secondsNow());
    }

    void redrawStill() {
        engine::Director::shared().drawCurrentFrame();
        drawOverlay();
        drawing_.present();
    }

    void drawOverlay() {
        WindowOverlay::State state;
        state.paused = inBackground_;
        state.muted = muted_;
        state.attitude.x = reading_.x;
        state.attitude.y = reading_.y;
        state.attitude.z = reading_.z;
        state.attitude.shaking = shake_.isShaking();
        const bool flat = std::abs(reading_.x) < kFlatTolerance &&
                          std::abs(reading_.y) < kFlatTolerance && reading_.z < -1 + kFlatTolerance;
        state.attitude.shown = tilt_.lean() > 0 || !flat || state.attitude.shaking;
        if (tiltDrag_) {
            state.tiltDrag = WindowOverlay::TiltDrag{toPixels(tiltDrag_->fromX, tiltDrag_->fromY),
                                                     toPixels(tiltDrag_->x, tiltDrag_->y)};
        }
        // The finger under the pointer needs no mark of its own, unless others are down too.
        const bool onlyThePointer = fingersDown_.size() == 1 && fingersDown_.count(0) == 1;
        if (!onlyThePointer) {
            for (const auto& [id, pixel] : fingersDown_) state.fingers.push_back(pixel);
        }
        const double now = secondsNow();
        overlay_.draw(state, now, drawing_.outputWidth(), drawing_.outputHeight());
        overlayStale_ = overlay_.hasNote(now);
    }

    // Every finger of the mouse, the keyboard and the wheel reaches the game through here.
    void touch(engine::TouchDispatcher::Phase phase, int id, engine::Point pixel) {
        using Phase = engine::TouchDispatcher::Phase;
        engine::Director& director = engine::Director::shared();
        director.queueTouch(phase, id, pixel);
        if (phase == Phase::Began || phase == Phase::Moved) {
            fingersDown_[id] = pixel;
        } else {
            fingersDown_.erase(id);
        }
        if (recorder_) {
            recorder_->touch(phase, id, engine::View::shared().pixelToDesignView(pixel),
                             director.getWinSize().height);
        }
    }

    void backKey() {
        engine::Director::shared().queueBackKey();
        if (recorder_) recorder_->back();
    }

    void note(const char* comment) {
        if (recorder_) recorder_->comment(comment);
    }

    void endLog() {
        if (!engine::EventLog::isOn()) return;
        const uint64_t frames = engine::Director::shared().getFrameCount();
        engine::Clock::setFrame(frames);
        engine::EventLog::write("end " + std::to_string(frames));
        engine::EventLog::off();
    }

    void applyMute() { Mix_MasterVolume(muted_ ? 0 : MIX_MAX_VOLUME); }

    void toggleMute() {
        muted_ = !muted_;
        applyMute();
        engine::UserDefault& defaults = engine::UserDefault::shared();
        defaults.setBoolForKey(kMutedKey, muted_);
        defaults.flush();
        overlay_.note(engine::StringTable::shared().get(muted_ ? "window.note.sound_off"
                                                               : "window.note.sound_on"),
                      secondsNow());
        if (!engine::Director::shared().isAnimating()) redrawStill();
    }

    void toggleFullscreen() {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
        if (SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
            std::fprintf(stderr, "milkatos: cannot switch fullscreen: %s\n", SDL_GetError());
        updateFrameSize();
    }

    void wheel(const SDL_MouseWheelEvent& w) {
        // A finger of the mouse or the keyboard is down: the wheel would take its id.
        if (!wheel_.isActive() && !fingersDown_.empty()) return;
        const int notches = w.direction == SDL_MOUSEWHEEL_FLIPPED ? -w.y : w.y;
        wheel_.turn(toPixels(w.mouseX, w.mouseY), notches, secondsNow());
    }

    void updateFrameSize() {
        drawing_.sizeChanged();
        engine::View::shared().setFrameSize(static_cast<float>(drawing_.outputWidth()),
                                            static_cast<float>(drawing_.outputHeight()));
    }

    // Window coordinates to drawable pixels (they differ on high-density screens).
    engine::Point toPixels(int x, int y) const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        const float sx = w > 0 ? static_cast<float>(drawing_.outputWidth()) / w : 1;
        const float sy = h > 0 ? static_cast<float>(drawing_.outputHeight()) / h : 1;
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
                    if (e.button.button == SDL_BUTTON_LEFT) wheel_.end();
                    if (e.button.button == SDL_BUTTON_LEFT)
                        fingers_.press(toPixels(e.button.x, e.button.y), shiftKeys_ != 0,
                                       ctrlKeys_ != 0);
                    if (e.button.button == SDL_BUTTON_RIGHT) tiltDragBegan(e.button.x, e.button.y);
                    break;
                case SDL_MOUSEMOTION:
                    fingers_.move(toPixels(e.motion.x, e.motion.y));
                    if (tiltDrag_) tiltDragMoved(e.motion.x, e.motion.y);
                    break;
                case SDL_MOUSEBUTTONUP:
                    if (e.button.button == SDL_BUTTON_LEFT)
                        fingers_.release(toPixels(e.button.x, e.button.y));
                    if (e.button.button == SDL_BUTTON_RIGHT) tiltDragEnded();
                    break;
                case SDL_MOUSEWHEEL:
                    wheel(e.wheel);
                    break;
                case SDL_KEYDOWN:
                    key(e.key.keysym.sym, true, e.key.repeat != 0, e.key.keysym.mod);
                    break;
                case SDL_KEYUP:
                    key(e.key.keysym.sym, false, false, e.key.keysym.mod);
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
                if (inBackground_) break;
                // The recording's 'unfocus' cancels the fingers itself when it is played.
                if (recorder_) recorder_->focus(false);
                fingers_.cancelAll();
                wheel_.cancel();
                tiltDragEnded();
                inBackground_ = true;
                app_.applicationDidEnterBackground();
                redrawStill();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (!inBackground_) break;
                if (recorder_) recorder_->focus(true);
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

    // The right mouse button leans the device towards the pointer, measured in window units
    // from where it went down, until it is let go.
    void tiltDragBegan(int x, int y) {
        tiltDrag_ = TiltDrag{x, y, x, y};
        tilt_.setPointer(0, 0, windowHeight());
        note("right button held: the device leans towards the pointer");
    }

    void tiltDragMoved(int x, int y) {
        tiltDrag_->x = x;
        tiltDrag_->y = y;
        tilt_.setPointer(x - tiltDrag_->fromX, y - tiltDrag_->fromY, windowHeight());
    }

    void tiltDragEnded() {
        if (!tiltDrag_) return;
        tiltDrag_.reset();
        tilt_.releasePointer();
        note("right button let go");
    }

    double windowHeight() const {
        int w = 0, h = 0;
        SDL_GetWindowSize(window_, &w, &h);
        return h;
    }

    void key(SDL_Keycode code, bool down, bool repeat, Uint16 modifiers) {
        if (heldKey(code, down, repeat)) return;
        if (down && !repeat) pressedKey(code, modifiers);
    }

    struct ArrowKey {
        SDL_Keycode code;
        WindowTilt::Arrow arrow;
        const char* name;
    };
    // Keys that act for as long as they are held: the arrows tilt, Shift and Ctrl shape the
    // fingers. Modifiers are followed in event order: SDL's own state is already that of the
    // last event pumped, which may come after the click being handled.
    bool heldKey(SDL_Keycode code, bool down, bool repeat) {
        static constexpr ArrowKey kArrowKeys[] = {
            {SDLK_LEFT, WindowTilt::Left, "left arrow"},
            {SDLK_RIGHT, WindowTilt::Right, "right arrow"},
            {SDLK_UP, WindowTilt::Up, "up arrow"},
            {SDLK_DOWN, WindowTilt::Down, "down arrow"},
        };

        for (const ArrowKey& a : kArrowKeys) {
            if (a.code != code) continue;
            tilt_.setArrow(a.arrow, down);
            if (!repeat) note((std::string(a.name) + (down ? " held" : " let go")).c_str());
            return true;
        }
        switch (code) {
            case SDLK_LSHIFT:
            case SDLK_RSHIFT:
                holdModifier(shiftKeys_, code == SDLK_LSHIFT ? 1 : 2, down);
                if (!down && shiftKeys_ == 0) fingers_.shiftReleased();
                return true;
            case SDLK_LCTRL:
            case SDLK_RCTRL:
                holdModifier(ctrlKeys_, code == SDLK_LCTRL ? 1 : 2, down);
                if (down && !repeat) fingers_.ctrlPressed();
                return true;
            default:
                return false;
        }
    }

    static void holdModifier(unsigned& keys, unsigned bit, bool down) {
        keys = down ? (keys | bit) : (keys & ~bit);
    }

    struct PressedKey {
        SDL_Keycode code;
        bool withAlt;  // acts only while Alt is held
        void (WindowSession::*act)();
    };
    // Keys that act once when they go down.
    void pressedKey(SDL_Keycode code, Uint16 modifiers) {
        static constexpr PressedKey kPressedKeys[] = {
            {SDLK_u, false, &WindowSession::upsideDown},
            {SDLK_f, false, &WindowSession::layFlat},
            {SDLK_s, false, &WindowSession::shake},
            {SDLK_t, false, &WindowSession::quickTapAtPointer},
            {SDLK_SPACE, false, &WindowSession::repressShiftFingers},
            {SDLK_ESCAPE, false, &WindowSession::backKey},
            {SDLK_BACKSPACE, false, &WindowSession::backKey},
            {SDLK_m, false, &WindowSession::toggleMute},
            {SDLK_F11, false, &WindowSession::toggleFullscreen},
            {SDLK_RETURN, true, &WindowSession::toggleFullscreen},
            {SDLK_KP_ENTER, true, &WindowSession::toggleFullscreen},
            {SDLK_F12, false, &WindowSession::wantScreenshot},
        };

        for (const PressedKey& k : kPressedKeys) {
            if (k.code == code && (!k.withAlt || (modifiers & KMOD_ALT))) {
                (this->*k.act)();
                return;
            }
        }
    }

    void upsideDown() {
        tilt_.turnUpsideDown();
        note("U: upside down");
    }

    void layFlat() {
        tilt_.layFlat();
        note("F: flat");
    }

    void shake() {
        shake_.start();
        note("S: shake");
    }

    void quickTapAtPointer() {
        int x = 0, y = 0;
        SDL_GetMouseState(&x, &y);
        fingers_.quickTap(toPixels(x, y));
        note("T: quick tap");
    }

    void repressShiftFingers() {
        fingers_.repressHeld();
        note("Space: Shift fingers press again");
    }

    void wantScreenshot() { screenshotWanted_ = true; }

    SDL_Window* window_;
    WindowDrawing& drawing_;
    engine::Application& app_;
    SessionRecorder* recorder_;
    WindowFingers fingers_;
    WheelPinch wheel_;
    WindowOverlay overlay_;
    DesktopServices services_;
    WindowTilt tilt_;
    WindowShake shake_;
    WindowTilt::Reading reading_;
    std::map<int, engine::Point> fingersDown_;
    // Where the right button went down and where the pointer is now, in window units.
    struct TiltDrag {
        int fromX, fromY, x, y;
    };
    std::optional<TiltDrag> tiltDrag_;
    bool muted_ = false;
    bool overlayStale_ = false;
    unsigned shiftKeys_ = (SDL_GetModState() & KMOD_SHIFT) ? 1 : 0;
    unsigned ctrlKeys_ = (SDL_GetModState() & KMOD_CTRL) ? 1 : 0;
    bool quit_ = false;
    bool inBackground_ = false;
    bool screenshotWanted_ = false;
};

// The video driver SDL chose when it draws nowhere and nobody asked for it by name, or null.
const char* windowlessDriver() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0))
        return nullptr;
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    return asked && std::strcmp(asked, driver) == 0 ? nullptr : driver;
}

// Everything the window needs, torn down in the reverse order whatever happens in between.
class WindowEngine {
  public:
    bool open(const WindowOptions& o) {
        if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            std::fprintf(stderr,
                         "milkatos: cannot open a window (%s); --headless runs without a display\n",
                         SDL_GetError());
            return false;
        }
        sdl_ = true;
        // Without a display SDL settles for a driver that draws nowhere: the game would run
        // unseen until its time ran out. Only someone who asked for such a driver gets it.
        if (const char* nowhere = windowlessDriver()) {
            std::fprintf(stderr,
                         "milkatos: cannot open a window (no display: SDL found only its \"%s\" "
                         "video driver); --headless runs without a display\n",
                         nowhere);
            return false;
        }
        drawing_ = WindowDrawing::open(o.title, o.width, o.height, !o.software);
        if (!drawing_) return false;
        if (SDL_Surface* icon = makeWindowIcon()) {
            SDL_SetWindowIcon(drawing_->window(), icon);
            SDL_FreeSurface(icon);
        }
        engine::SoundEngine::shared().setBackend(engine::Sdl2Audio::tryCreate());
        engine::View::shared().setFrameSize(static_cast<float>(drawing_->outputWidth()),
                                            static_cast<float>(drawing_->outputHeight()));
        engine::Renderer::setCurrent(&drawing_->renderer());
        engine::Director::shared().setRenderer(&drawing_->renderer());
        if (o.recorder) {
            engine::Clock::useFixedStep();
        } else {
            engine::Clock::useRealTime();
        }
        return true;
    }

    ~WindowEngine() {
        engine::Director& director = engine::Director::shared();
        director.reset();
        director.setRenderer(nullptr);
        engine::TextureCache::shared().removeAllTextures();
        engine::AutoreleasePool::shared().drain();
        engine::SoundEngine::shared().setBackend(nullptr);
        if (drawing_) engine::Renderer::setCurrent(nullptr);
        // Before the window goes: with it SDL unloads the GL driver.
        if (sdl_) keepLibrariesMappedUntilExit();
        drawing_.reset();
        if (!sdl_) return;
        SDL_Quit();
    }

    WindowDrawing& drawing() const { return *drawing_; }

  private:
    bool sdl_ = false;
    std::unique_ptr<WindowDrawing> drawing_;
};

}  // namespace

int runWindowed(const WindowOptions& options) {
    if (!options.app) {
        std::fprintf(stderr, "milkatos: no application to run in the window\n");
        return 1;
    }
    WindowEngine host;
    if (!host.open(options)) return 1;
    if (!options.app->run()) {
        std::fprintf(stderr, "milkatos: the game did not start\n");
        return 1;
    }
    if (options.started && !options.started()) return 2;
    WindowSession session(host.drawing(), *options.app, options.recorder);
    session.run(options.maxSeconds);
    return 0;
}

}  // namespace desktop
