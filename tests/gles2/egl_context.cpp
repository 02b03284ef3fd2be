/*
 * Gives tests an OpenGL ES 2 context without a window system. The process shares one initialised
 * display; on it, create() picks a config, makes a pbuffer and a context and binds them to the
 * calling thread. Each step that fails writes its reason into `error` and returns null, and the
 * destructor then frees whatever had been made so far.
 */
#include "egl_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>

// Mesa's driver threads use dynamic TLS, and the leak checker's guess at glibc's TLS layout
// (google/sanitizers#1322) can take one of their blocks for a range it may scan and crash at
// exit, depending only on where the blocks happen to lie. Without the interception the leak
// check still scans the threads' static TLS and their stacks.
extern "C" __attribute__((visibility("default"), used)) const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}

namespace milkatos::test {
namespace {

// eglGetError() reports on the most recent EGL call of this thread and resets the code, so this
// must run straight after the call that failed, with no other EGL call between. An EGL_BAD_MATCH,
// for example, is printed as 0x3009.
std::string eglFailure(const char* what) {
    char text[96];
    std::snprintf(text, sizeof text, "%s failed (EGL error 0x%04x)", what,
                  static_cast<unsigned>(eglGetError()));
    return text;
}

// Initialised once and kept: terminating and initialising again per context gains nothing.
EGLDisplay surfacelessDisplay(std::string& error) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    // Only a display that initialised is stored, so after a failure the next call tries again from
    // the start.
    if (display != EGL_NO_DISPLAY) return display;
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        error = "EGL has no eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay candidate =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    EGLint major = 0, minor = 0;
    if (candidate == EGL_NO_DISPLAY || !eglInitialize(candidate, &major, &minor)) {
        error = eglFailure("the surfaceless EGL display");
        return EGL_NO_DISPLAY;
    }
    display = candidate;
    return display;
}

}  // namespace

std::unique_ptr<EglContext> EglContext::create(int width, int height, std::string& error) {
    EGLDisplay display = surfacelessDisplay(error);
    if (display == EGL_NO_DISPLAY) return nullptr;
    if (!eglBindAPI(EGL_OPENGL_ES_API)) {
        error = eglFailure("eglBindAPI(EGL_OPENGL_ES_API)");
        return nullptr;
    }
    // The four sizes of 8 are minimums to eglChooseConfig, not exact values. Room for one config
    // is passed below, so the first in EGL's sort order is taken.
    const EGLint configAttributes[] = {EGL_SURFACE_TYPE,
                                       EGL_PBUFFER_BIT,
                                       EGL_RENDERABLE_TYPE,
                                       EGL_OPENGL_ES2_BIT,
                                       EGL_RED_SIZE,
                                       8,
                                       EGL_GREEN_SIZE,
                                       8,
                                       EGL_BLUE_SIZE,
                                       8,
                                       EGL_ALPHA_SIZE,
                                       8,
                                       EGL_NONE};
    EGLConfig config = nullptr;
    EGLint count = 0;
    // Finding no match is not an error to EGL: the call succeeds with a count of 0, so the count
    // needs its own check. The message then carries 0x3000, which is EGL_SUCCESS.
    if (!eglChooseConfig(display, configAttributes, &config, 1, &count) || count < 1) {
        error = eglFailure("an RGBA8888 pbuffer config for OpenGL ES 2");
        return nullptr;
    }
    // The constructor is private, which std::make_unique could not reach. From here on an early
    // return destroys `made`, and handles not yet set are still null and are skipped.
    std::unique_ptr<EglContext> made(new EglContext());
    made->display_ = display;
    made->width_ = width;
    made->height_ = height;
    const EGLint surfaceAttributes[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    made->surface_ = eglCreatePbufferSurface(display, config, surfaceAttributes);
    if (made->surface_ == EGL_NO_SURFACE) {
        error = eglFailure("eglCreatePbufferSurface");
        return nullptr;
    }
    // Without the version attribute EGL would make an OpenGL ES 1 context.
    const EGLint contextAttributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    made->context_ = eglCreateContext(display, config, EGL_NO_CONTEXT, contextAttributes);
    if (made->context_ == EGL_NO_CONTEXT) {
        error = eglFailure("eglCreateContext for OpenGL ES 2");
        return nullptr;
    }
    if (!eglMakeCurrent(display, made->surface_, made->surface_, made->context_)) {
        error = eglFailure("eglMakeCurrent");
        return nullptr;
    }
    return made;
}

EglContext::~EglContext() {
    // EGL puts off destroying a context or surface that is still current, so it is unbound first.
    // The comparison leaves another context alone if that one has since become current on this
    // thread. The display stays initialised, because other contexts share it.
    if (eglGetCurrentContext() == context_)
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
    if (surface_ != EGL_NO_SURFACE) eglDestroySurface(display_, surface_);
}

}  // namespace milkatos::test
