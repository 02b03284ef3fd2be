package com.lumbrovak.socialcenter;

import org.milkatos.jnitest.CallLog;

public final class SocialCenter {
    private SocialCenter() {}

    public static void openTwitterPost(String text, String extra) {
        CallLog.record("SocialCenter.openTwitterPost " + text + "|" + extra);
    }
    public static void openFacebookPost(String text, String extra) {
        CallLog.record("SocialCenter.openFacebookPost " + text + "|" + extra);
    }
    public static void openLINEPost(String text, String extra) {
        CallLog.record("SocialCenter.openLINEPost " + text + "|" + extra);
    }
}
