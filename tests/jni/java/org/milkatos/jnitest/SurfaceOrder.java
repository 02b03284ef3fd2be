package org.milkatos.jnitest;

import static org.milkatos.jnitest.Checks.*;

import com.lumbrovak.advertisingcontroller.ScreenSetting;
import java.nio.file.Files;
import java.nio.file.Path;
import org.milkatos.engine.GameRenderer;

/**
 * Surfaces handed over the way a Java part can get them wrong. The game launches once per process,
 * so each run plays the one scenario named first on the command line; the second argument is the
 * resource root.
 */
public final class SurfaceOrder {
    private SurfaceOrder() {}

    public static void main(String[] args) throws Exception {
        String scenario = args.length > 0 ? args[0] : "";
        String resources = args.length > 1 ? args[1] : "";
        Path writable = Files.createTempDirectory("milkatos-jni-surface");
        System.loadLibrary("milkatos");
        System.loadLibrary("milkatos_jni_gl");
        GameRenderer.nativeSetPaths(resources, writable.toString());
        switch (scenario) {
            case "no-size-first" -> noSizeFirst();
            case "no-context-first" -> noContextFirst();
            case "exit-without-context" -> exitWithoutContext();
            default -> check(false, "a scenario this test knows: " + scenario);
        }
        Checks.finish();
    }

    /** The surface is ready for drawing: the metrics of a 720x1280 launch, and the title drawn. */
    private static void checkLaunchedAt720x1280(String when) {
        check(ScreenSetting.nativeIsSetupFinished(), when + ": the screen metrics are set up");
        checkNear(ScreenSetting.nativeGetFrameWidth(), 720, when + ": frame width");
        checkNear(ScreenSetting.nativeGetFrameHeight(), 1280, when + ": frame height");
        checkNear(ScreenSetting.nativeGetScaleX(), 2.25f, when + ": scale x");
        checkNear(ScreenSetting.nativeGetOriginY(), 100, when + ": origin y");
        frames(120);
        checkDrawn(when);
    }

    /** A Java part that reads the view's size before layout: 0x0 first, the real size next. */
    private static void noSizeFirst() {
        check(GlSurface.nativeCreate(720, 1280), "an OpenGL ES 2 context is current");
        GameRenderer.nativeInit(0, 0);
        frames(10);
        check(!ScreenSetting.nativeIsSetupFinished(), "a surface of no size launches nothing");
        GameRenderer.nativeInit(720, 1280);
        checkLaunchedAt720x1280("the surface with a size after one of none");
    }

    /** A first surface on a thread with no OpenGL ES 2 context current, then one with a context. */
    private static void noContextFirst() {
        GameRenderer.nativeInit(720, 1280);
        frames(10);
        check(!ScreenSetting.nativeIsSetupFinished(), "a surface without an OpenGL ES 2 context launches nothing");
        check(GlSurface.nativeCreate(720, 1280), "an OpenGL ES 2 context is current");
        GameRenderer.nativeInit(720, 1280);
        checkLaunchedAt720x1280("the surface with a context after one without");
    }

    /**
     * The app's GL context is gone before the process exits, as when the GL thread ends first: the
     * preloaded GL spy fails the run if anything made at exit calls GL with no context current.
     */
    private static void exitWithoutContext() {
        check(GlSurface.nativeCreate(720, 1280), "an OpenGL ES 2 context is current");
        GameRenderer.nativeInit(720, 1280);
        checkLaunchedAt720x1280("the launch");
        GlSurface.nativeDestroy();
    }
}
