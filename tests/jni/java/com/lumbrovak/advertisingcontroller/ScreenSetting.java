package com.lumbrovak.advertisingcontroller;

public final class ScreenSetting {
    private ScreenSetting() {}

    public static native boolean nativeIsSetupFinished();
    public static native float nativeGetFrameWidth();
    public static native float nativeGetFrameHeight();
    public static native float nativeGetDesignResolutionWidth();
    public static native float nativeGetDesignResolutionHeight();
    public static native float nativeGetScaleX();
    public static native float nativeGetScaleY();
    public static native float nativeGetOriginX();
    public static native float nativeGetOriginY();
}
