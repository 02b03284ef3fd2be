package com.lumbrovak.advertisingcontroller;

import org.milkatos.jnitest.CallLog;

public final class AdvertisingActivity {
    private AdvertisingActivity() {}

    public static void start() { CallLog.record("AdvertisingActivity.start"); }
    public static void showHouseAd(boolean show) { CallLog.record("AdvertisingActivity.showHouseAd " + show); }
    public static void showResultWebViewAd(boolean show) {
        CallLog.record("AdvertisingActivity.showResultWebViewAd " + show);
    }
    public static void loadResultWebViewAd() { CallLog.record("AdvertisingActivity.loadResultWebViewAd"); }
    public static void showTitleIconAd(boolean show) { CallLog.record("AdvertisingActivity.showTitleIconAd " + show); }
    public static void showResultIconAd(boolean show) {
        CallLog.record("AdvertisingActivity.showResultIconAd " + show);
    }
    public static void showWallAd() { CallLog.record("AdvertisingActivity.showWallAd"); }
    public static void showSplashAd() { CallLog.record("AdvertisingActivity.showSplashAd"); }
    public static void showExitSplashAd() { CallLog.record("AdvertisingActivity.showExitSplashAd"); }

    public static native boolean nativeGetShowHouseAdState();
    public static native boolean nativeGetShowResultWebViewAdState();
    public static native boolean nativeGetResultWebViewAdStandby();
    public static native boolean nativeGetShowTitleIconAdState();
    public static native boolean nativeGetShowResultIconAdState();
}
