package com.lumbrovak.gameactivity;

import org.milkatos.jnitest.CallLog;

/** Stand-in for the app's activity services. It deliberately has no toastMakeText. */
public final class GameActivity {
    private GameActivity() {}

    public static void openHouseAppList() { CallLog.record("GameActivity.openHouseAppList"); }
    public static void openURL(String url) { CallLog.record("GameActivity.openURL " + url); }
    public static void openTwitterPost(String text, String extra) {
        CallLog.record("GameActivity.openTwitterPost " + text + "|" + extra);
    }
    public static void openLINEPost(String text, String extra) {
        CallLog.record("GameActivity.openLINEPost " + text + "|" + extra);
    }
    public static void openFacebookPost(String text, String extra) {
        CallLog.record("GameActivity.openFacebookPost " + text + "|" + extra);
    }
    public static void openReviewDialog(String title) { CallLog.record("GameActivity.openReviewDialog " + title); }
    public static void openReviewDialogWithCallback(String title, String event) {
        CallLog.record("GameActivity.openReviewDialogWithCallback " + title + "|" + event);
    }
    /** What checkReachabilityAndAlert answers. */
    public static volatile boolean reachable = true;

    public static boolean checkReachabilityAndAlert() {
        CallLog.record("GameActivity.checkReachabilityAndAlert");
        return reachable;
    }
    public static void showProgressDialog() { CallLog.record("GameActivity.showProgressDialog"); }
    public static void hideProgressDialog() { CallLog.record("GameActivity.hideProgressDialog"); }
    public static void showLeaderboard() { CallLog.record("GameActivity.showLeaderboard"); }
    public static void reportScore(String id, long value) {
        CallLog.record("GameActivity.reportScore " + id + " " + value);
    }
    public static void showAchievements() { CallLog.record("GameActivity.showAchievements"); }
    public static void reportAchievement(String id, int value) {
        CallLog.record("GameActivity.reportAchievement " + id + " " + value);
    }

    public static native void nativeReviewAccepted(String event);
    public static native void nativeOnSignIn();
}
