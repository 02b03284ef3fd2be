package org.milkatos.engine;

/** The renderer side of the app: hands the surface, frames, input and lifecycle to the game. */
public final class GameRenderer {
    private GameRenderer() {}

    public static native void nativeSetPaths(String resourceRoot, String writablePath);
    public static native void nativeSetLanguage(String code);
    public static native void nativeInit(int width, int height);
    public static native void nativeRender();
    public static native void nativeTouchesBegin(int id, float x, float y);
    public static native void nativeTouchesMove(int id, float x, float y);
    public static native void nativeTouchesEnd(int id, float x, float y);
    public static native void nativeTouchesCancel(int id, float x, float y);
    public static native void nativeKeyBack();
    public static native void nativeAccelerometer(float x, float y, float z);
    public static native void nativeOnPause();
    public static native void nativeOnResume();
}
