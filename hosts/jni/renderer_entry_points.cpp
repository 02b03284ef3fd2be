// The renderer side of the Java part: the view hands over the surface, the frames, the input
// and the lifecycle. Everything runs on the Java renderer thread, the game's only thread.
#include <EGL/egl.h>
#include <jni.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/audio/jni/java_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/data/file_utils.h"
#include "engine/data/notification_center.h"
#include "engine/platform/jni_helper.h"
#include "engine/platform/view.h"
#include "engine/render/gles2/gles2_renderer.h"
#include "engine/render/renderer.h"
#include "engine/render/text/font_locator.h"
#include "engine/render/texture_cache.h"
#include "engine/scene/director.h"
#include "game/app/game_app.h"
#include "game/app/game_language.h"

namespace {
// The labels' font, under the resource root: the app ships it with the pictures, as a phone has
// no fontconfig to find one.
constexpr const char* kLabelFont = "fonts/ipaexg.ttf";

std::unique_ptr<GameApp> g_app;
// The language the Java part chose before the launch; Japanese unless it chose one.
std::string g_language = kGameLanguage;
// What draws: the GLES2 renderer in the app's GL context.
std::unique_ptr<engine::Gles2Renderer> g_gles2;

// Asked of EGL, so that no GL call is made where no context would take it.
bool contextIsCurrent() {
    return eglGetCurrentContext() != EGL_NO_CONTEXT;
}

// The process seldom exits on the GL thread, and the GL context may be gone by then: the
// renderer's objects are deleted only in their own context, otherwise forgotten (they went with
// their context, or go with the process).
void releaseRendererAtExit() {
    if (!g_gles2) return;
    if (!contextIsCurrent() || !g_gles2->hasContextObjects()) g_gles2->forgetContextObjects();
    g_gles2.reset();
}

// A game launched on a surface without OpenGL ES 2 could never be drawn well later: its labels
// would be measured and made by a renderer that draws nothing. So the launch waits for a
// surface whose context can build the renderer.
bool installRenderer() {
    if (!contextIsCurrent()) return false;
    g_gles2 = engine::Gles2Renderer::create(std::make_unique<engine::text::FontFileLocator>(
        engine::FileUtils::shared().fullPathForFilename(kLabelFont)));
    if (!g_gles2) return false;
    engine::Renderer::setCurrent(g_gles2.get());
    engine::Director::shared().setRenderer(g_gles2.get());
    return true;
}

void installSound() {
    auto sound = std::make_unique<engine::JavaSoundBackend>();
    sound->setVolume(1);
    engine::SoundEngine::shared().setBackend(std::move(sound));
}

// A Java part that reads the view's size before layout hands over 0 × 0. The resources and the
// letterbox are chosen once, at launch, from the frame size, so the launch waits for a surface
// that has one.
bool hasSize(jint width, jint height) {
    return width > 0 && height > 0;
}

void firstSurface(int width, int height) {
    if (!installRenderer()) {
        engine::logWarning(
            "no OpenGL ES 2 context is current at this surface; the game starts at the first "
            "surface with one");
        return;
    }
    installSound();
    engine::Clock::useRealTime();
    engine::View::shared().setFrameSize(static_cast<float>(width), static_cast<float>(height));
    useLanguage(g_language);
    g_app = std::make_unique<GameApp>();
    g_app->run();
    // After the launch has made the caches that hold textures, so that at exit this runs before
    // they are destroyed and their textures end.
    std::atexit(releaseRendererAtExit);
}

// The texts and pictures are chosen once, at launch: a running game keeps its language, as its
// labels and pictures are already made.
void chooseLanguage(const std::string& code) {
    if (g_app) {
        engine::logWarning("the game is running in %s; it keeps it, not %s",
                           languageInUse().c_str(), code.c_str());
    } else if (!isLanguageCode(code)) {
        engine::logWarning("'%s' is not a language code; the game speaks %s", code.c_str(),
                           g_language.c_str());
    } else {
        g_language = code;
    }
}

// A new surface usually comes with a new context, the old one's objects gone with it.
void surfaceRecreated() {
    const bool drawable =
        contextIsCurrent() && (g_gles2->hasContextObjects() || g_gles2->resetContext());
    if (drawable) {
        engine::TextureCache::shared().reloadAllTextures();
    } else {
        engine::logWarning(
            "no OpenGL ES 2 context is current at this surface; nothing is drawn until a "
            "surface has one");
    }
    engine::NotificationCenter::shared().postNotification("event_come_to_foreground");
    engine::Director::shared().setGLDefaultValues();
}

void queueTouch(engine::TouchDispatcher::Phase phase, jint id, jfloat x, jfloat y) {
    engine::Director::shared().queueTouch(phase, id, {x, y});
}

// Once the game runs, every store stays in the folder it started with (or in memory, when it had
// none): a store that followed a new folder would part from the others, and a memory store that
// moved would write over the saves already there. Before the launch no store has opened.
void setSaveFolder(std::string folder) {
    engine::FileUtils& files = engine::FileUtils::shared();
    if (!folder.empty() && folder.back() != '/') folder += '/';
    if (!g_app || folder.empty()) {
        files.setWritablePath(folder);
    } else if (folder != files.getWritablePath()) {
        engine::logWarning("the game is running; it keeps saving in %s, not in %s",
                           files.hasWritablePath() ? files.getWritablePath().c_str()
                                                   : "memory (no folder was given)",
                           folder.c_str());
    }
}

template <class F>
void guarded(F body) noexcept {
    try {
        body();
    } catch (...) {
    }
}
}  // namespace

extern "C" {

JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeSetPaths(JNIEnv* env, jclass,
                                                                            jstring resourceRoot,
                                                                            jstring writablePath) {
    guarded([&] {
        engine::FileUtils& files = engine::FileUtils::shared();
        files.setResourceRoot(engine::JniHelper::jstringToString(env, resourceRoot));
        setSaveFolder(engine::JniHelper::jstringToString(env, writablePath));
    });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeSetLanguage(JNIEnv* env, jclass,
                                                                               jstring code) {
    guarded([&] { chooseLanguage(engine::JniHelper::jstringToString(env, code)); });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeInit(JNIEnv*, jclass, jint width,
                                                                        jint height) {
    guarded([&] {
        if (g_app) {
            surfaceRecreated();
        } else if (hasSize(width, height)) {
            firstSurface(width, height);
        } else {
            engine::logWarning(
                "a surface of %d x %d pixels; the game starts at the first surface "
                "with a size",
                static_cast<int>(width), static_cast<int>(height));
        }
    });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeRender(JNIEnv*, jclass) {
    guarded([] {
        engine::Director& director = engine::Director::shared();
        if (g_app && director.isAnimating()) director.stepFrame();
    });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeTouchesBegin(JNIEnv*, jclass,
                                                                                jint id, jfloat x,
                                                                                jfloat y) {
    guarded([&] { queueTouch(engine::TouchDispatcher::Phase::Began, id, x, y); });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeTouchesMove(JNIEnv*, jclass,
                                                                               jint id, jfloat x,
                                                                               jfloat y) {
    guarded([&] { queueTouch(engine::TouchDispatcher::Phase::Moved, id, x, y); });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeTouchesEnd(JNIEnv*, jclass,
                                                                              jint id, jfloat x,
                                                                              jfloat y) {
    guarded([&] { queueTouch(engine::TouchDispatcher::Phase::Ended, id, x, y); });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeTouchesCancel(JNIEnv*, jclass,
                                                                                 jint id, jfloat x,
                                                                                 jfloat y) {
    guarded([&] { queueTouch(engine::TouchDispatcher::Phase::Cancelled, id, x, y); });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeKeyBack(JNIEnv*, jclass) {
    guarded([] { engine::Director::shared().queueBackKey(); });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeAccelerometer(JNIEnv*, jclass,
                                                                                 jfloat x, jfloat y,
                                                                                 jfloat z) {
    guarded([&] { engine::Director::shared().setAccelerometerReading(x, y, z); });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeOnPause(JNIEnv*, jclass) {
    guarded([] {
        if (g_app) g_app->applicationDidEnterBackground();
    });
}

JNIEXPORT void JNICALL Java_org_milkatos_engine_GameRenderer_nativeOnResume(JNIEnv*, jclass) {
    guarded([] {
        if (g_app) g_app->applicationWillEnterForeground();
    });
}

}  // extern "C"
