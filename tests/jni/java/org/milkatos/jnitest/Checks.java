package org.milkatos.jnitest;

import org.milkatos.engine.GameRenderer;

/** What the JVM tests share: checks that print "ok" or "FAIL", frames, and the GL surface's pixels. */
final class Checks {
    private static int failures = 0;

    private Checks() {}

    static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    static void checkNear(float actual, float expected, String what) {
        check(Math.abs(actual - expected) < 1e-4f, what + " (got " + actual + ", want " + expected + ")");
    }

    static int failures() {
        return failures;
    }

    static void frames(int n) {
        for (int i = 0; i < n; i++) GameRenderer.nativeRender();
    }

    /** The pixels of the GL surface that are not black, after checking that GL reports no error. */
    static int litPixels(String when) {
        check(GlSurface.nativeGlError() == 0, when + ": no GL error");
        return GlSurface.nativeLitPixels();
    }

    /** The design area of a 720x1280 surface is 720x1080: drawn over much of it, black outside it. */
    static void checkDrawn(String when) {
        int lit = litPixels(when);
        check(lit > 720 * 1080 / 2 && lit <= 720 * 1080,
                when + ": the frame is drawn into the GL surface, the letterbox bars black (" + lit + " lit pixels)");
    }

    /** Exits 0 when every check passed, 1 otherwise. */
    static void finish() {
        System.out.println(failures == 0 ? "all checks passed" : failures + " checks failed");
        System.exit(failures == 0 ? 0 : 1);
    }
}
