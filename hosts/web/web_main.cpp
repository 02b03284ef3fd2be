// The game in a browser page: WebGL 1 through the GLES2 renderer, the page's touches, mouse,
// keys and device motion as the phone's, Web Audio, and the save folder kept in IndexedDB.
// The page (hosts/web/page/index.html) calls milkatos_start once the saves are read back.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/sound_engine.h"
#include "engine/audio/web/web_audio.h"
#include "engine/base/clock.h"
#include "engine/base/event_log.h"
#include "engine/base/log.h"
#include "engine/data/file_system.h"
#include "engine/data/file_utils.h"
#include "engine/data/user_default.h"
#include "engine/platform/view.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/text/font_locator.h"
#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/platform/java_bridge.h"
#include "hosts/desktop/window/desktop_services.h"
#include "hosts/web/browser/web_input.h"
#include "hosts/web/browser/web_saves.h"

namespace {

constexpr const char* kCanvas = "#canvas";
constexpr const char* kResources = "/assets";
constexpr const char* kFont = "/assets/fonts/game.ttf";
constexpr const char* kMutedKey = "DesktopSoundMuted";
constexpr double kStep = 1.0 / 60.0;
// More steps than this in one browser frame (a tab that was slow) are dropped, not caught up.
constexpr int kMostStepsPerFrame = 4;

struct Page {
    std::unique_ptr<GameApp> app;
    std::unique_ptr<engine::Gles2Renderer> renderer;
    std::unique_ptr<web::WebInput> input;
    std::unique_ptr<desktop::DesktopServices> services;
    double lastTime = 0;
    double owed = 0;
    bool hidden = false;
    // Game frames stepped, 60 a game second.
    int steps = 0;
};
Page g_page;

// clang-format off
EM_JS(void, milkatos_open_address, (const char* address), {
    window.open(UTF8ToString(address), "_blank", "noopener");
});
EM_JS(void, milkatos_show_note, (const char* text), {
    if (Module.showNote) Module.showNote(UTF8ToString(text));
});
EM_JS(void, milkatos_log_line, (const char* line), {
    const text = UTF8ToString(line);
    (Module.eventLog = Module.eventLog || []).push(text);
    console.info(text);
});
EM_JS(void, milkatos_first_frame_drawn, (), {
    if (Module.onFirstFrame) Module.onFirstFrame();
});
// clang-format on

std::vector<std::string> stringArguments(std::initializer_list<JavaArg> args) {
    std::vector<std::string> texts;
    for (const JavaArg& a : args) {
        if (a.kind == JavaArg::Kind::String) texts.push_back(a.text);
    }
    return texts;
}

bool makeContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 1;
    attributes.alpha = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.preserveDrawingBuffer = EM_TRUE;  // the tests read the canvas back
    const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context =
        emscripten_webgl_create_context(kCanvas, &attributes);
    if (context <= 0) return false;
    return emscripten_webgl_make_context_current(context) == EMSCRIPTEN_RESULT_SUCCESS;
}

void frame() {
    engine::Director& director = engine::Director::shared();
    const double now = emscripten_get_now() / 1000.0;
    if (g_page.lastTime == 0) g_page.lastTime = now - kStep;
    g_page.owed += now - g_page.lastTime;
    g_page.lastTime = now;
    if (g_page.hidden || !director.isAnimating()) {
        g_page.owed = 0;
        return;
    }
    int steps = 0;
    while (g_page.owed >= kStep * 0.5 && steps < kMostStepsPerFrame) {
        director.stepFrame(static_cast<float>(kStep));
        ++g_page.steps;
        g_page.owed -= kStep;
        ++steps;
    }
    if (g_page.owed > kStep) g_page.owed = 0;
    web::flushSavesIfWritten();
    static bool first = true;
    if (first && steps > 0) {
        first = false;
        milkatos_first_frame_drawn();
    }
}

}  // namespace

extern "C" {

// The canvas has its size in device pixels already (the page keeps it 2:3 and sharp).
EMSCRIPTEN_KEEPALIVE int milkatos_start(int width, int height) {
    if (g_page.app) return 1;
    if (!makeContext()) {
        engine::logWarning("this browser gives the page no WebGL");
        return 0;
    }
    engine::FileUtils& files = engine::FileUtils::shared();
    files.setResourceRoot(kResources);
    files.setWritablePath(web::kSaveFolder);
    web::watchSaves();
    g_page.renderer =
        engine::Gles2Renderer::create(std::make_unique<engine::text::FontFileLocator>(kFont));
    if (!g_page.renderer) return 0;
    engine::Renderer::setCurrent(g_page.renderer.get());
    engine::Director::shared().setRenderer(g_page.renderer.get());
    engine::SoundEngine::shared().setBackend(std::make_unique<engine::WebAudio>());
    engine::Clock::useFixedStep();
    engine::View::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    g_page.services = std::make_unique<desktop::DesktopServices>(
        [](const std::string& address) { milkatos_open_address(address.c_str()); },
        [](const std::string& text) { milkatos_show_note(text.c_str()); });
    JavaBridge::setStandIn(
        [](const char* className, const char* method, std::initializer_list<JavaArg> args) {
            g_page.services->call(className, method, stringArguments(args));
        });
    g_page.app = std::make_unique<GameApp>();
    if (!g_page.app->run()) return 0;
    engine::WebAudio::setMuted(engine::UserDefault::shared().getBoolForKey(kMutedKey));
    g_page.input = std::make_unique<web::WebInput>(kCanvas);
    emscripten_set_main_loop(frame, 0, 0);
    return 1;
}

// The game's event log, as the desktop runner's --event-log writes it, on the console and in
// Module.eventLog (the page's address asks for it with ?log=events).
EMSCRIPTEN_KEEPALIVE void milkatos_log_events() {
    engine::EventLog::setSink([](const std::string& line) { milkatos_log_line(line.c_str()); });
}

// Game frames stepped since the start: a slow page steps fewer than 60 a second of real time.
EMSCRIPTEN_KEEPALIVE int milkatos_frames() {
    return g_page.steps;
}

// The page went to the background (hidden) or came back: the game pauses and saves, as on a phone.
EMSCRIPTEN_KEEPALIVE void milkatos_visibility(int visible) {
    if (!g_page.app || g_page.hidden == !visible) return;
    g_page.hidden = !visible;
    if (g_page.input) g_page.input->cancelAll();
    if (visible) {
        g_page.app->applicationWillEnterForeground();
    } else {
        g_page.app->applicationDidEnterBackground();
        web::flushSavesIfWritten();
    }
}

EMSCRIPTEN_KEEPALIVE void milkatos_back() {
    engine::Director::shared().queueBackKey();
}

// Kept in the user defaults, as the desktop window keeps it.
EMSCRIPTEN_KEEPALIVE int milkatos_toggle_mute() {
    engine::UserDefault& defaults = engine::UserDefault::shared();
    const bool muted = !defaults.getBoolForKey(kMutedKey);
    defaults.setBoolForKey(kMutedKey, muted);
    engine::WebAudio::setMuted(muted);
    web::flushSavesIfWritten();
    return muted ? 1 : 0;
}

EMSCRIPTEN_KEEPALIVE int milkatos_is_muted() {
    return engine::UserDefault::shared().getBoolForKey(kMutedKey) ? 1 : 0;
}

}  // extern "C"

int main() {
    // The page starts the game (milkatos_start) once IndexedDB has filled the save folder.
    return 0;
}
