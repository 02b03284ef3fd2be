package com.lumbrovak.newscenter;

import org.milkatos.jnitest.CallLog;

/** Stand-in for the news service. It deliberately has no askNewAppAlert. */
public final class NewsCenter {
    private NewsCenter() {}

    public static void askNewAppIcon() { CallLog.record("NewsCenter.askNewAppIcon"); }
    public static void markAsReadNewAppIcon() { CallLog.record("NewsCenter.markAsReadNewAppIcon"); }

    public static native boolean nativeNewsCenterAllowOpenDialog();
    public static native void nativeNewsCenterPostNewsNewAppIconTrue();
    public static native void nativeNewsCenterPostNewsNewAppIconFalse();
}
