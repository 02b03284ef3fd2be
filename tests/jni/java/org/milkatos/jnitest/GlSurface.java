package org.milkatos.jnitest;

/**
 * Native methods of the test-only library libmilkatos_jni_gl.so: an OpenGL ES 2 context of Mesa's
 * surfaceless EGL made current on the calling thread, as the app's GL thread has one when it
 * calls the renderer's natives.
 */
public final class GlSurface {
    private GlSurface() {}

    /** Destroys the context made before (its GL objects go with it) and makes a new one current. */
    public static native boolean nativeCreate(int width, int height);
    public static native void nativeDestroy();
    /** Pixels of the surface that are not black; -1 without a context. */
    public static native int nativeLitPixels();
    /** glGetError(); -1 without a context. */
    public static native int nativeGlError();
}
