package org.milkatos.jnitest;

import com.lumbrovak.advertisingcontroller.AdvertisingActivity;
import com.lumbrovak.advertisingcontroller.ScreenSetting;
import com.lumbrovak.gameactivity.GameActivity;
import com.lumbrovak.newscenter.NewsCenter;
import java.nio.file.Files;
import java.nio.file.Path;
import java.util.concurrent.atomic.AtomicInteger;
import org.milkatos.engine.GameRenderer;

/**
 * Calls the library's native entry points in an order no well-behaved Java part would: frames and
 * touches before the surface, surfaces of no size or without a GL context, the lifecycle twice or
 * out of turn, a second and a third surface, fingers that were never down and ids no device gives.
 * Every call must return, and leave no Java exception behind.
 */
public final class HostileOrder {
    // Counted from two threads in the last phase.
    private static final AtomicInteger calls = new AtomicInteger();
    private static final AtomicInteger failures = new AtomicInteger();

    private HostileOrder() {}

    private interface NativeCall {
        void run() throws Throwable;
    }

    private static void call(String what, NativeCall body) {
        calls.incrementAndGet();
        try {
            body.run();
        } catch (Throwable t) {
            failures.incrementAndGet();
            System.out.println("FAIL " + what + " left " + t);
        }
    }

    private static void frames(String when, int n) {
        for (int i = 0; i < n; i++) call("a frame " + when, GameRenderer::nativeRender);
    }

    private static final int[] STRANGE_IDS = {-1, 10, 11, 255, 1000, Integer.MAX_VALUE, Integer.MIN_VALUE};

    /** Every phase for fingers no device reports, and ends and moves for fingers that are not down. */
    private static void strangeFingers(String when) {
        for (int id : STRANGE_IDS) {
            call("a move of finger " + id + " " + when, () -> GameRenderer.nativeTouchesMove(id, 10, 10));
            call("an end of finger " + id + " " + when, () -> GameRenderer.nativeTouchesEnd(id, 10, 10));
            call("a begin of finger " + id + " " + when, () -> GameRenderer.nativeTouchesBegin(id, 360, 640));
            call("a second begin of finger " + id + " " + when,
                    () -> GameRenderer.nativeTouchesBegin(id, 370, 650));
            call("a move of finger " + id + " " + when, () -> GameRenderer.nativeTouchesMove(id, 380, 660));
            call("a cancel of finger " + id + " " + when, () -> GameRenderer.nativeTouchesCancel(id, 380, 660));
            call("an end after a cancel of finger " + id + " " + when,
                    () -> GameRenderer.nativeTouchesEnd(id, 380, 660));
        }
        call("a touch far off the surface " + when, () -> GameRenderer.nativeTouchesBegin(2, -1e9f, 1e9f));
        call("a touch at NaN " + when, () -> GameRenderer.nativeTouchesMove(2, Float.NaN, Float.NaN));
        call("its end at infinity " + when,
                () -> GameRenderer.nativeTouchesEnd(2, Float.POSITIVE_INFINITY, Float.NEGATIVE_INFINITY));
    }

    private static void lifecycleAndQueries(String when) {
        call("a pause " + when, GameRenderer::nativeOnPause);
        call("a second pause " + when, GameRenderer::nativeOnPause);
        call("a resume " + when, GameRenderer::nativeOnResume);
        call("a resume without a pause " + when, GameRenderer::nativeOnResume);
        call("the back key " + when, GameRenderer::nativeKeyBack);
        call("an accelerometer reading " + when, () -> GameRenderer.nativeAccelerometer(0, -1, 0));
        call("an accelerometer reading of NaN " + when,
                () -> GameRenderer.nativeAccelerometer(Float.NaN, Float.POSITIVE_INFINITY, -0f));
        call("the screen metrics " + when, () -> {
            ScreenSetting.nativeIsSetupFinished();
            ScreenSetting.nativeGetScaleX();
            ScreenSetting.nativeGetOriginY();
        });
        call("the advertising states " + when, () -> {
            AdvertisingActivity.nativeGetShowHouseAdState();
            AdvertisingActivity.nativeGetShowTitleIconAdState();
        });
        call("the news callbacks " + when, () -> {
            NewsCenter.nativeNewsCenterAllowOpenDialog();
            NewsCenter.nativeNewsCenterPostNewsNewAppIconTrue();
            NewsCenter.nativeNewsCenterPostNewsNewAppIconFalse();
        });
        call("a review callback with no event name " + when, () -> GameActivity.nativeReviewAccepted(null));
    }

    /** A Java part that calls the input natives on its UI thread while the GL thread plays frames. */
    private static void touchesFromAnotherThread() throws InterruptedException {
        Thread ui = new Thread(() -> {
            for (int i = 0; i < 5000; i++) {
                // A corner of the letterbox, where no button is.
                call("a touch from another thread", () -> GameRenderer.nativeTouchesBegin(3, 1, 1));
                call("its end from another thread", () -> GameRenderer.nativeTouchesEnd(3, 1, 1));
                call("a reading from another thread", () -> GameRenderer.nativeAccelerometer(0, -1, 0));
            }
        });
        ui.start();
        while (ui.isAlive()) call("a frame while another thread touches", GameRenderer::nativeRender);
        ui.join();
        frames("after the other thread's touches", 2);
    }

    public static void main(String[] args) throws Exception {
        String resources = args.length > 0 ? args[0] : "";
        Path writable = Files.createTempDirectory("milkatos-jni-hostile");
        System.loadLibrary("milkatos");

        frames("before any surface", 3);
        strangeFingers("before any surface");
        lifecycleAndQueries("before any surface");

        call("paths with no strings", () -> GameRenderer.nativeSetPaths(null, null));
        call("the paths", () -> GameRenderer.nativeSetPaths(resources, writable.toString()));
        call("a sign-in before the surface", GameActivity::nativeOnSignIn);
        call("a surface of no size", () -> GameRenderer.nativeInit(0, 0));
        call("a surface without an OpenGL ES 2 context", () -> GameRenderer.nativeInit(720, 1280));
        frames("before a surface with a context", 3);
        System.loadLibrary("milkatos_jni_gl");
        if (!GlSurface.nativeCreate(720, 1280)) {
            failures.incrementAndGet();
            System.out.println("FAIL no OpenGL ES 2 context can be made current");
        }
        call("the first surface with a context", () -> GameRenderer.nativeInit(720, 1280));
        strangeFingers("before the first frame");
        lifecycleAndQueries("before the first frame");
        frames("after the first surface", 120);

        strangeFingers("on the title");
        lifecycleAndQueries("on the title");
        call("a pause", GameRenderer::nativeOnPause);
        frames("while paused", 10);
        strangeFingers("while paused");
        call("a second surface while paused", () -> GameRenderer.nativeInit(1080, 1920));
        call("a resume", GameRenderer::nativeOnResume);
        frames("after the second surface", 30);
        call("a third surface of no size", () -> GameRenderer.nativeInit(0, 0));
        frames("after a surface of no size", 30);
        call("a fourth surface", () -> GameRenderer.nativeInit(720, 1280));
        for (int i = 0; i < 6; i++) call("the back key, quickly", GameRenderer::nativeKeyBack);
        frames("after the back keys", 120);
        strangeFingers("at the end");
        frames("at the end", 30);
        touchesFromAnotherThread();

        System.out.println(failures.get() == 0 ? "ok   " + calls + " native calls in a hostile order returned cleanly"
                : "FAIL " + failures + " of " + calls + " native calls left an exception");
        if (!Files.isDirectory(writable)) {
            System.out.println("FAIL the writable folder is gone");
            failures.incrementAndGet();
        }
        System.exit(failures.get() == 0 ? 0 : 1);
    }
}
