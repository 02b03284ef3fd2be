// Preloaded into the test JVM ahead of the GL library: the GL calls that make and delete the
// renderer's objects, and the queries that find them, are caught here on their way to the driver.
// One made where no context is current on the calling thread (at exit, or on a thread that is not
// the GL thread) prints a FAIL line, once per function, which fails the test.
#include <EGL/egl.h>
#include <GLES2/gl2.h>
#include <dlfcn.h>

#include <atomic>
#include <cstdio>

namespace {

// The driver's own function, looked up in the GL library itself (whether the link kept it as a
// dependency of this one or not).
template <class F>
F real(const char* name) {
    static void* const gl = dlopen("libGLESv2.so.2", RTLD_LAZY);
    return reinterpret_cast<F>(gl ? dlsym(gl, name) : nullptr);
}

void check(const char* name, std::atomic<bool>& reported) {
    if (eglGetCurrentContext() != EGL_NO_CONTEXT || reported.exchange(true)) return;
    std::fprintf(stderr, "FAIL %s with no OpenGL ES context current on its thread\n", name);
}

}  // namespace

#define MILKATOS_SPY(RESULT, NAME, PARAMETERS, ARGUMENTS)             \
    extern "C" RESULT NAME PARAMETERS {                               \
        static std::atomic<bool> reported{false};                     \
        static const auto driver = real<RESULT(*) PARAMETERS>(#NAME); \
        check(#NAME, reported);                                       \
        return driver ARGUMENTS;                                      \
    }

MILKATOS_SPY(GLuint, glCreateShader, (GLenum kind), (kind))
MILKATOS_SPY(GLuint, glCreateProgram, (), ())
MILKATOS_SPY(void, glGenTextures, (GLsizei n, GLuint* names), (n, names))
MILKATOS_SPY(void, glGenBuffers, (GLsizei n, GLuint* names), (n, names))
MILKATOS_SPY(void, glDeleteTextures, (GLsizei n, const GLuint* names), (n, names))
MILKATOS_SPY(void, glDeleteBuffers, (GLsizei n, const GLuint* names), (n, names))
MILKATOS_SPY(void, glDeleteProgram, (GLuint program), (program))
MILKATOS_SPY(GLboolean, glIsProgram, (GLuint program), (program))
MILKATOS_SPY(GLboolean, glIsBuffer, (GLuint buffer), (buffer))

#undef MILKATOS_SPY
