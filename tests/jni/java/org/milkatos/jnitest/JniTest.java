package org.milkatos.jnitest;

import com.lumbrovak.advertisingcontroller.AdvertisingActivity;
import com.lumbrovak.advertisingcontroller.ScreenSetting;
import com.lumbrovak.gameactivity.GameActivity;
import com.lumbrovak.newscenter.NewsCenter;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.Paths;
import java.util.List;
import java.util.concurrent.TimeUnit;
import org.milkatos.engine.GameRenderer;

/** Loads libmilkatos.so into this JVM and drives it the way the app's Java part does. */
public final class JniTest {
    private static int failures = 0;

    private JniTest() {}

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    private static void checkNear(float actual, float expected, String what) {
        check(Math.abs(actual - expected) < 1e-4f, what + " (got " + actual + ", want " + expected + ")");
    }

    private static boolean called(String prefix) {
        return CallLog.snapshot().stream().anyMatch(c -> c.startsWith(prefix));
    }

    private static long count(String call) {
        return CallLog.snapshot().stream().filter(c -> c.equals(call)).count();
    }

    /** The desktop program stores progress through the signed save store into the folder. */
    private static boolean storeProgress(Path program, Path writable, int highest) throws Exception {
        if (!Files.isExecutable(program)) return false;
        Process run = new ProcessBuilder(program.toString(), "--headless", "--save-dir", writable.toString(),
                "--progress", Integer.toString(highest), "--max-seconds", "0")
                .redirectErrorStream(true)
                .redirectOutput(ProcessBuilder.Redirect.DISCARD)
                .start();
        return run.waitFor(60, TimeUnit.SECONDS) && run.exitValue() == 0;
    }

    private static void frames(int n) {
        for (int i = 0; i < n; i++) GameRenderer.nativeRender();
    }

    public static void main(String[] args) throws Exception {
        String resources = args.length > 0 ? args[0] : "";
        Path writable = Files.createTempDirectory("milkatos-jni");
        Path program = args.length > 1 ? Paths.get(args[1])
                : Paths.get(resources).resolveSibling("hosts/desktop/milkatos");
        check(storeProgress(program, writable, 3), "the desktop program stores progress 3 (" + program + ")");
        System.loadLibrary("milkatos");

        check(!ScreenSetting.nativeIsSetupFinished(), "screen metrics are not set up before launch");
        check(!AdvertisingActivity.nativeGetShowHouseAdState(), "house ad state starts false");
        check(!NewsCenter.nativeNewsCenterAllowOpenDialog(),
                "with no news delegate the Java part is told not to open the news dialog");

        GameRenderer.nativeSetPaths(resources, writable.toString());
        GameRenderer.nativeInit(720, 1280);
        check(called("AdvertisingActivity.start"), "launch through nativeInit starts the advertising views");
        check(ScreenSetting.nativeIsSetupFinished(), "launch sets up the screen metrics");
        checkNear(ScreenSetting.nativeGetFrameWidth(), 720, "frame width");
        checkNear(ScreenSetting.nativeGetFrameHeight(), 1280, "frame height");
        checkNear(ScreenSetting.nativeGetDesignResolutionWidth(), 320, "design width");
        checkNear(ScreenSetting.nativeGetDesignResolutionHeight(), 480, "design height");
        checkNear(ScreenSetting.nativeGetScaleX(), 2.25f, "scale x");
        checkNear(ScreenSetting.nativeGetScaleY(), 2.25f, "scale y");
        checkNear(ScreenSetting.nativeGetOriginX(), 0, "origin x");
        checkNear(ScreenSetting.nativeGetOriginY(), 100, "origin y");

        int startsBefore = (int) CallLog.snapshot().stream().filter(c -> c.equals("AdvertisingActivity.start")).count();
        GameRenderer.nativeInit(720, 1280);
        int startsAfter = (int) CallLog.snapshot().stream().filter(c -> c.equals("AdvertisingActivity.start")).count();
        check(startsBefore == startsAfter, "a second surface does not launch again");

        frames(120);
        check(called("NewsCenter.askNewAppIcon"), "the title asks the news service for a new app");
        check(called("AdvertisingActivity.showTitleIconAd true"),
                "the title goes on after asking for the news alert, which this Java part lacks");
        check(AdvertisingActivity.nativeGetShowHouseAdState(), "house ad shown once the title's entry has ended");
        check(AdvertisingActivity.nativeGetShowTitleIconAdState(), "title icon ad shown once the title is active");
        check(!AdvertisingActivity.nativeGetShowResultIconAdState(), "no result icon ad on the title");
        check(NewsCenter.nativeNewsCenterAllowOpenDialog(), "the active title lets the news dialog open");

        GameRenderer.nativeTouchesBegin(0, 360, 640);
        frames(1);
        GameRenderer.nativeTouchesMove(0, 380, 660);
        frames(1);
        GameRenderer.nativeTouchesEnd(0, 380, 660);
        GameRenderer.nativeAccelerometer(0, -1, 0);
        long exitSplashesBefore = count("AdvertisingActivity.showExitSplashAd");
        GameRenderer.nativeKeyBack();
        frames(60);
        check(count("AdvertisingActivity.showExitSplashAd") == exitSplashesBefore + 1,
                "the back key on the title shows the exit splash once");
        Files.deleteIfExists(writable.resolve("inventory.xml"));
        GameRenderer.nativeOnPause();
        check(Files.exists(writable.resolve("inventory.xml")), "going to the background saves the inventory");
        GameRenderer.nativeOnResume();
        frames(10);

        NewsCenter.nativeNewsCenterPostNewsNewAppIconTrue();
        NewsCenter.nativeNewsCenterPostNewsNewAppIconFalse();
        GameActivity.nativeReviewAccepted("review_accepted_event");

        String progressReport = "GameActivity.reportScore BoardStageProgress 3";
        long reportsBefore = count(progressReport);
        GameActivity.nativeOnSignIn();
        check(count(progressReport) == reportsBefore + 1, "a sign-in re-reports the stored progress");
        GameActivity.nativeReviewAccepted("my_gamecenter_player_signin");
        check(count(progressReport) == reportsBefore + 2, "the review callback's event name is posted as a notification");
        check(!called("GameActivity.reportScore BoardTimeAttack000"), "no best time is stored, so none is reported");

        List<String> calls = CallLog.snapshot();
        for (String c : calls) System.out.println("     call: " + c);
        if (failures > 0) {
            System.out.println(failures + " checks failed");
            System.exit(1);
        }
        System.out.println("all checks passed");
    }
}
