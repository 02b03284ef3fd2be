// Test-only native methods of org.milkatos.jnitest.GlSurface: an OpenGL ES 2 context of Mesa's
// surfaceless EGL, current on the calling thread, as the app's GL thread has one when it calls
// the game's renderer natives.
#include <GLES2/gl2.h>
#include <jni.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "egl_context.h"

namespace {
std::unique_ptr<milkatos::test::EglContext> g_context;
}

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_milkatos_jnitest_GlSurface_nativeCreate(JNIEnv*, jclass,
                                                                            jint width,
                                                                            jint height) {
    g_context.reset();
    std::string error;
    g_context = milkatos::test::EglContext::create(width, height, error);
    if (!g_context) std::fprintf(stderr, "GlSurface: %s\n", error.c_str());
    return g_context ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_GlSurface_nativeDestroy(JNIEnv*, jclass) {
    g_context.reset();
}

JNIEXPORT jint JNICALL Java_org_milkatos_jnitest_GlSurface_nativeLitPixels(JNIEnv*, jclass) {
    if (!g_context) return -1;
    const int w = g_context->width(), h = g_context->height();
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * h * 4);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    jint lit = 0;
    for (size_t i = 0; i < rgba.size(); i += 4) lit += (rgba[i] | rgba[i + 1] | rgba[i + 2]) != 0;
    return lit;
}

JNIEXPORT jint JNICALL Java_org_milkatos_jnitest_GlSurface_nativeGlError(JNIEnv*, jclass) {
    return g_context ? static_cast<jint>(glGetError()) : -1;
}

}  // extern "C"
