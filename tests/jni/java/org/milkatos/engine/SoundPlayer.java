package org.milkatos.engine;

import org.milkatos.jnitest.CallLog;

/**
 * Stand-in for the app's sound player: records every call with the file name of its path (the
 * resource folder differs between runs); play answers stream ids counting up from 1000.
 */
public final class SoundPlayer {
    private static int nextStream = 1000;

    private SoundPlayer() {}

    public static void preload(String path) {
        CallLog.record("SoundPlayer.preload " + path.substring(path.lastIndexOf('/') + 1));
    }

    public static int play(String path, boolean loop) {
        int stream = nextStream++;
        CallLog.record("SoundPlayer.play " + path.substring(path.lastIndexOf('/') + 1) + " " + loop + " " + stream);
        return stream;
    }

    public static void stop(int stream) { CallLog.record("SoundPlayer.stop " + stream); }
    public static void pauseAll() { CallLog.record("SoundPlayer.pauseAll"); }
    public static void resumeAll() { CallLog.record("SoundPlayer.resumeAll"); }
    public static void stopAll() { CallLog.record("SoundPlayer.stopAll"); }
    public static void setVolume(float volume) { CallLog.record("SoundPlayer.setVolume " + volume); }
}
