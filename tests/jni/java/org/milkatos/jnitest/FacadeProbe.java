package org.milkatos.jnitest;

/**
 * Native methods of the test-only library libmilkatos_jni_probe.so, which call the facades that
 * no screen of the game calls. Each passes its Java strings through the game's string conversion.
 */
public final class FacadeProbe {
    private FacadeProbe() {}

    public static native void nativeOpenURL(String url);
    /** GameActivity's three posts, with {@code extra} passed on as a null pointer when null. */
    public static native void nativeOpenGameActivityPosts(String text, String extra);
    /** SocialCenter's Facebook post, whose button the game never shows on this platform. */
    public static native void nativeOpenFacebookPost(String text);
    public static native void nativeRequestReviewWithEvent(String title, String event);
    public static native boolean nativeCheckReachabilityAndAlert();
    public static native void nativeShowAndHideProgressDialog();
    public static native void nativeMakeToast(String text);
    public static native void nativeLogEvent(String name);
    public static native void nativeShowAndReportAchievement(String id, int value);
    /** One title splash request, with the request count and skip count as they start. */
    public static native void nativeShowTitleSplashAdWithSkip();
    public static native boolean nativeAskNewAppAlert();
    /** A loop played and stopped, another played, then every sound stopped: no screen stops all. */
    public static native void nativeLoopThenStopAllSounds();
    /** Java to UTF-8 and back. */
    public static native String nativeRoundTrip(String text);
}
