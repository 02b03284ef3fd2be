package com.lumbrovak.gameactivity;

import org.milkatos.jnitest.CallLog;

public final class GameAnalitics {
    private GameAnalitics() {}

    public static void logEvent(String name) { CallLog.record("GameAnalitics.logEvent " + name); }
}
