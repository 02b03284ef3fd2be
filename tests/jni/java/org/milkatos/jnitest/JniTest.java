package org.milkatos.jnitest;

import static org.milkatos.jnitest.Checks.*;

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
    private JniTest() {}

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

    private static void seconds(double s) {
        frames((int) Math.round(s * 60));
    }

    /** A tap at a design point (320x480, origin at the lower left), as the view reports it in pixels. */
    private static void tap(float x, float y) {
        float px = ScreenSetting.nativeGetOriginX() + x * ScreenSetting.nativeGetScaleX();
        float py = ScreenSetting.nativeGetOriginY() + (480 - y) * ScreenSetting.nativeGetScaleY();
        GameRenderer.nativeTouchesBegin(0, px, py);
        frames(1);
        GameRenderer.nativeTouchesEnd(0, px, py);
        frames(1);
    }

    /** The files of the sounds the Java part was asked to play, in order, with their loop flags. */
    private static List<String> soundsPlayed() {
        return CallLog.snapshot().stream()
                .filter(c -> c.startsWith("SoundPlayer.play "))
                .map(c -> c.split(" ")[1] + " " + c.split(" ")[2])
                .toList();
    }

    /** The one recorded call that begins with {@code prefix}, or "" when there is not exactly one. */
    private static String onlyCall(String prefix) {
        List<String> found = CallLog.snapshot().stream().filter(c -> c.startsWith(prefix)).toList();
        return found.size() == 1 ? found.get(0) : "";
    }

    /**
     * The title's two platform buttons, then stage 8 from the stage select (through the how-to-play
     * screen of a first play): its wall button, its switch pressed until the hero is caught, the
     * result dialog's share buttons and its close button, which runs on into stage 9.
     */
    private static void playTheTitleAndStage8(boolean english) {
        seconds(1.5);
        tap(160, 400); // closes the update dialog of this installation's first title
        seconds(1);
        tap(240, 156);
        check(count("GameActivity.showLeaderboard") == 1, "the title's leaderboard button shows the leaderboard");
        tap(240, 112);
        check(count("NewsCenter.markAsReadNewAppIcon") == 1 && count("GameActivity.openHouseAppList") == 1,
                "the title's more-apps button marks the new-app icon read and opens the list of apps");
        tap(88, 156);
        seconds(2);
        check(called("AdvertisingActivity.showTitleIconAd false"), "the title hides its icon ad when it leaves");
        check(!NewsCenter.nativeNewsCenterAllowOpenDialog(),
                "once the title has left there is no news delegate, and the news dialog may not open");

        tap(160, 256); // stage 8
        seconds(2);
        tap(160, 240); // the how-to-play screen leads on to the stage
        seconds(3);
        checkDrawn("stage 8");
        check(called("AdvertisingActivity.loadResultWebViewAd"), "the stage host loads the result web-view ad");
        check(AdvertisingActivity.nativeGetResultWebViewAdStandby(), "the result web-view ad stands by during play");
        tap(296, 408);
        check(count("AdvertisingActivity.showWallAd") == 1, "the stage's ad button shows the wall");

        for (int press = 0; press < 100 && !called("AdvertisingActivity.showResultIconAd true"); press++) {
            tap(48, 112); // the switch
            seconds(1.6);
        }
        check(called("AdvertisingActivity.showResultIconAd true"), "pressing the switch clears stage 8");
        check(AdvertisingActivity.nativeGetShowResultIconAdState(), "the open result dialog shows its icon ad");
        String title = english ? "Milkatos Story" : "ミルカトス物語";
        check(count("GameActivity.openReviewDialog " + title) == 1,
                "a clear from stage 5 on asks for a review under the game's title in its language");

        tap(60, 348);
        tap(108, 348);
        String tweet = english ? "[Milkatos Story] Stage 8 cleared! I beat Bearded Hero! #Milkatos"
                : "【ミルカトス物語】ステージ8クリア！ヒゲの勇者を倒した! #ミルカトス";
        String twitter = onlyCall("SocialCenter.openTwitterPost ");
        String line = onlyCall("SocialCenter.openLINEPost ");
        check(twitter.startsWith("SocialCenter.openTwitterPost " + tweet) && twitter.endsWith("|"),
                "the result dialog posts its tweet to Twitter in the game's language with an empty extra ("
                        + twitter + ")");
        check(line.startsWith("SocialCenter.openLINEPost " + tweet) && line.endsWith("|"),
                "the result dialog posts the same text to LINE (" + line + ")");

        tap(272, 360);
        seconds(3);
        check(count("GameActivity.reportScore BoardStageProgress 8") == 1, "the first clear of stage 8 is reported");
        check(called("AdvertisingActivity.showResultWebViewAd false"),
                "the stage host hides the result web-view ad when it leaves");
        check(!AdvertisingActivity.nativeGetShowResultIconAdState(), "the closed dialog's icon ad is hidden");
        check(!AdvertisingActivity.nativeGetShowResultWebViewAdState(), "no result web-view ad is shown");
        GameRenderer.nativeKeyBack(); // stage 9 to the title
        seconds(3);

        // The stroke that catches him plays the fall and the hit; which comes first depends on
        // whether he is caught before the frame the head touches down or in that very frame.
        List<String> sounds = soundsPlayed();
        int down = sounds.indexOf("se_hero_down.wav false");
        int clear = sounds.indexOf("se_clear.wav false");
        int stroke = down < 0 ? -1 : sounds.subList(0, down).lastIndexOf("se_button.wav false");
        boolean hitInStroke = stroke >= 0 && clear > down
                && sounds.subList(stroke, clear).contains("se_metalhit.wav false");
        check(down >= 0 && hitInStroke && sounds.lastIndexOf("se_hero_down.wav false") == down
                        && sounds.lastIndexOf("se_clear.wav false") == clear,
                "stage 8's clear plays the hero's fall and the hit of the same stroke, then the clear, each once "
                        + sounds);
    }

    /** The facades no screen calls, through the test-only native methods of FacadeProbe. */
    private static void callTheFacadesNoScreenCalls() {
        System.loadLibrary("milkatos_jni_probe");
        // Japanese text with a character outside the Basic Multilingual Plane (a surrogate pair).
        String japanese = "ミルカトス物語の𠮷野家";
        check(FacadeProbe.nativeRoundTrip(japanese).equals(japanese), "Japanese text survives Java → UTF-8 → Java");

        FacadeProbe.nativeOpenURL("https://example.org/" + japanese);
        check(count("GameActivity.openURL https://example.org/" + japanese) == 1, "openURL passes the URL on");

        FacadeProbe.nativeOpenGameActivityPosts(japanese, null);
        FacadeProbe.nativeOpenGameActivityPosts(japanese, "extra");
        for (String post : List.of("openTwitterPost", "openLINEPost", "openFacebookPost")) {
            check(count("GameActivity." + post + " " + japanese + "|") == 1,
                    "GameActivity." + post + " passes a null extra as \"\"");
            check(count("GameActivity." + post + " " + japanese + "|extra") == 1,
                    "GameActivity." + post + " passes the extra on");
        }
        FacadeProbe.nativeOpenFacebookPost(japanese);
        check(count("SocialCenter.openFacebookPost " + japanese + "|") == 1, "SocialCenter posts to Facebook");

        FacadeProbe.nativeRequestReviewWithEvent("ミルカトス物語", "review_event");
        FacadeProbe.nativeRequestReviewWithEvent("ミルカトス物語", null);
        check(count("GameActivity.openReviewDialogWithCallback ミルカトス物語|review_event") == 1
                        && count("GameActivity.openReviewDialogWithCallback ミルカトス物語|") == 1,
                "the review dialog with a callback gets the title and the event, or \"\"");

        GameActivity.reachable = false;
        boolean unreachable = !FacadeProbe.nativeCheckReachabilityAndAlert();
        GameActivity.reachable = true;
        check(unreachable && FacadeProbe.nativeCheckReachabilityAndAlert(),
                "the reachability check answers what the Java part returns");

        int before = CallLog.snapshot().size();
        FacadeProbe.nativeShowAndHideProgressDialog();
        FacadeProbe.nativeMakeToast(japanese);
        List<String> latest = CallLog.snapshot();
        check(latest.subList(before, latest.size())
                        .equals(List.of("GameActivity.showProgressDialog", "GameActivity.hideProgressDialog")),
                "the progress dialog is shown and hidden; a toast, which this Java part lacks, is a quiet no-op");
        check(!FacadeProbe.nativeAskNewAppAlert(), "askNewAppAlert answers false without the Java method");

        FacadeProbe.nativeLogEvent(japanese);
        check(count("GameAnalitics.logEvent " + japanese) == 1, "an analytics event passes its name on");
        FacadeProbe.nativeShowAndReportAchievement("achievement.first", 7);
        check(count("GameActivity.showAchievements") == 1 && count("GameActivity.reportAchievement achievement.first 7") == 1,
                "achievements are shown and reported with their value");
        FacadeProbe.nativeShowTitleSplashAdWithSkip();
        check(count("AdvertisingActivity.showSplashAd") == 1, "the first title splash request shows the splash");

        int soundCalls = CallLog.snapshot().size();
        FacadeProbe.nativeLoopThenStopAllSounds();
        List<String> loops = CallLog.snapshot().subList(soundCalls, CallLog.snapshot().size());
        check(loops.size() == 4 && loops.get(0).startsWith("SoundPlayer.play se_ufo_move.wav true ")
                        && loops.get(1).equals("SoundPlayer.stop " + loops.get(0).split(" ")[3])
                        && loops.get(2).startsWith("SoundPlayer.play se_slot_roll.wav true ")
                        && loops.get(3).equals("SoundPlayer.stopAll"),
                "a loop is stopped by the Java part's own stream id, and stop all stops the rest " + loops);
    }

    /**
     * JniTest RESOURCES [PROGRAM [LANGUAGE]]: with a LANGUAGE the Java part sets it before the first
     * surface (after two codes the library refuses), and the texts handed to it are in that
     * language; without one the game speaks Japanese.
     */
    public static void main(String[] args) throws Exception {
        String resources = args.length > 0 ? args[0] : "";
        String language = args.length > 2 ? args[2] : "";
        boolean english = language.equals("en");
        Path writable = Files.createTempDirectory("milkatos-jni");
        Path program = args.length > 1 ? Paths.get(args[1])
                : Paths.get(resources).resolveSibling("hosts/desktop/milkatos");
        check(storeProgress(program, writable, 7), "the desktop program stores progress 7 (" + program + ")");
        System.loadLibrary("milkatos");

        check(!ScreenSetting.nativeIsSetupFinished(), "screen metrics are not set up before launch");
        check(!AdvertisingActivity.nativeGetShowHouseAdState(), "house ad state starts false");
        check(!NewsCenter.nativeNewsCenterAllowOpenDialog(),
                "with no news delegate the Java part is told not to open the news dialog");

        System.loadLibrary("milkatos_jni_gl");
        check(GlSurface.nativeCreate(720, 1280), "an OpenGL ES 2 context is current on this thread, as on the app's GL thread");

        GameRenderer.nativeSetPaths(resources, writable.toString());
        if (!language.isEmpty()) {
            GameRenderer.nativeSetLanguage(null);
            GameRenderer.nativeSetLanguage("../" + language);
            GameRenderer.nativeSetLanguage(language);
        }
        GameRenderer.nativeInit(720, 1280);
        // Once the game runs it keeps the language it launched in.
        GameRenderer.nativeSetLanguage(english ? "ja" : "en");
        check(CallLog.snapshot().stream().filter(c -> c.startsWith("SoundPlayer.preload ")).toList()
                        .equals(List.of("SoundPlayer.preload se_ok.wav", "SoundPlayer.preload se_beam_boss.wav",
                                "SoundPlayer.preload se_beam_power.wav", "SoundPlayer.preload se_ironball.wav",
                                "SoundPlayer.preload se_slot_roll.wav", "SoundPlayer.preload se_ufo_move.wav")),
                "launch preloads its six sounds through the Java part, in order");
        check(count("SoundPlayer.setVolume 1.0") == 1, "the sounds start at full volume");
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
        checkDrawn("the title");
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
        Path other = Files.createTempDirectory("milkatos-jni-other");
        GameRenderer.nativeSetPaths(resources, other.toString());
        Files.deleteIfExists(writable.resolve("inventory.xml"));
        GameRenderer.nativeOnPause();
        check(Files.exists(writable.resolve("inventory.xml")), "going to the background saves the inventory");
        try (var moved = Files.list(other)) {
            check(moved.findAny().isEmpty(), "a second nativeSetPaths during the game moves no store");
        }
        check(count("SoundPlayer.pauseAll") == 1 && count("SoundPlayer.resumeAll") == 0,
                "going to the background pauses the sounds through the Java part");
        GameRenderer.nativeOnResume();
        check(count("SoundPlayer.resumeAll") == 1, "coming back resumes them");
        frames(10);

        NewsCenter.nativeNewsCenterPostNewsNewAppIconTrue();
        NewsCenter.nativeNewsCenterPostNewsNewAppIconFalse();
        GameActivity.nativeReviewAccepted("review_accepted_event");

        String progressReport = "GameActivity.reportScore BoardStageProgress 7";
        long reportsBefore = count(progressReport);
        GameActivity.nativeOnSignIn();
        check(count(progressReport) == reportsBefore + 1, "a sign-in re-reports the stored progress");
        GameActivity.nativeReviewAccepted("my_gamecenter_player_signin");
        check(count(progressReport) == reportsBefore + 2, "the review callback's event name is posted as a notification");
        check(!called("GameActivity.reportScore BoardTimeAttack000"), "no best time is stored, so none is reported");

        playTheTitleAndStage8(english);

        // The phone's GL context is lost: the old one goes with every GL object made in it, and
        // the new surface's nativeInit makes every texture and label again in the new one.
        check(GlSurface.nativeCreate(720, 1280), "a new OpenGL ES 2 context is made current");
        GameRenderer.nativeInit(720, 1280);
        frames(2);
        checkDrawn("the title after the context was lost");

        callTheFacadesNoScreenCalls();
        List<String> calls = CallLog.snapshot();

        List<String> faults = JavaMethods.standInFaults();
        check(faults.isEmpty(), "the stand-ins declare exactly the bridge's Java methods " + faults);
        List<JavaMethods.Entry> uncalled = JavaMethods.uncalled(calls);
        check(uncalled.isEmpty(), "every Java method of the bridge was called " + uncalled);

        for (String c : calls) System.out.println("     call: " + c);
        Checks.finish();
    }
}
