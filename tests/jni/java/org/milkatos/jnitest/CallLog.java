package org.milkatos.jnitest;

import java.util.ArrayList;
import java.util.List;

/** Every call the native side makes into the stand-in Java classes, in order. */
public final class CallLog {
    private static final List<String> calls = new ArrayList<>();

    private CallLog() {}

    public static synchronized void record(String call) {
        calls.add(call);
    }

    public static synchronized List<String> snapshot() {
        return new ArrayList<>(calls);
    }

    public static synchronized void clear() {
        calls.clear();
    }
}
