package org.milkatos.jnitest;

import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;

/**
 * Every static Java method the native bridge calls, with its JNI signature. The stand-in classes
 * must declare exactly these (the JNI lookup finds a method only by its exact signature, so a
 * recorded call proves the native side asked for this one), and the test must see each called.
 */
final class JavaMethods {
    private JavaMethods() {}

    static final class Entry {
        final String className;
        final String name;
        final String signature;
        /** The stand-in leaves it out on purpose: the native call must then be a quiet no-op. */
        final boolean absent;

        Entry(String className, String name, String signature, boolean absent) {
            this.className = className;
            this.name = name;
            this.signature = signature;
            this.absent = absent;
        }

        String simpleName() {
            return className.substring(className.lastIndexOf('.') + 1);
        }

        /** How CallLog records a call of it: "Class.method" and then its arguments. */
        boolean isCall(String call) {
            String prefix = simpleName() + "." + name;
            return call.equals(prefix) || call.startsWith(prefix + " ");
        }

        @Override
        public String toString() {
            return simpleName() + "." + name + signature;
        }
    }

    private static final String ACTIVITY = "com.lumbrovak.gameactivity.GameActivity";
    private static final String ANALYTICS = "com.lumbrovak.gameactivity.GameAnalitics";
    private static final String ADS = "com.lumbrovak.advertisingcontroller.AdvertisingActivity";
    private static final String NEWS = "com.lumbrovak.newscenter.NewsCenter";
    private static final String SOCIAL = "com.lumbrovak.socialcenter.SocialCenter";
    private static final String SOUND = "org.milkatos.engine.SoundPlayer";
    private static final String STRING = "(Ljava/lang/String;)V";
    private static final String TWO_STRINGS = "(Ljava/lang/String;Ljava/lang/String;)V";

    static final List<Entry> ALL = Arrays.asList(
            new Entry(ACTIVITY, "openHouseAppList", "()V", false),
            new Entry(ACTIVITY, "openURL", STRING, false),
            new Entry(ACTIVITY, "openTwitterPost", TWO_STRINGS, false),
            new Entry(ACTIVITY, "openLINEPost", TWO_STRINGS, false),
            new Entry(ACTIVITY, "openFacebookPost", TWO_STRINGS, false),
            new Entry(ACTIVITY, "openReviewDialog", STRING, false),
            new Entry(ACTIVITY, "openReviewDialogWithCallback", TWO_STRINGS, false),
            new Entry(ACTIVITY, "checkReachabilityAndAlert", "()Z", false),
            new Entry(ACTIVITY, "showProgressDialog", "()V", false),
            new Entry(ACTIVITY, "hideProgressDialog", "()V", false),
            new Entry(ACTIVITY, "toastMakeText", STRING, true),
            new Entry(ACTIVITY, "showLeaderboard", "()V", false),
            new Entry(ACTIVITY, "reportScore", "(Ljava/lang/String;J)V", false),
            new Entry(ACTIVITY, "showAchievements", "()V", false),
            new Entry(ACTIVITY, "reportAchievement", "(Ljava/lang/String;I)V", false),
            new Entry(ANALYTICS, "logEvent", STRING, false),
            new Entry(ADS, "start", "()V", false),
            new Entry(ADS, "showHouseAd", "(Z)V", false),
            new Entry(ADS, "showResultWebViewAd", "(Z)V", false),
            new Entry(ADS, "loadResultWebViewAd", "()V", false),
            new Entry(ADS, "showTitleIconAd", "(Z)V", false),
            new Entry(ADS, "showResultIconAd", "(Z)V", false),
            new Entry(ADS, "showWallAd", "()V", false),
            new Entry(ADS, "showSplashAd", "()V", false),
            new Entry(ADS, "showExitSplashAd", "()V", false),
            new Entry(NEWS, "askNewAppIcon", "()V", false),
            new Entry(NEWS, "markAsReadNewAppIcon", "()V", false),
            new Entry(NEWS, "askNewAppAlert", "()Z", true),
            new Entry(SOCIAL, "openTwitterPost", TWO_STRINGS, false),
            new Entry(SOCIAL, "openFacebookPost", TWO_STRINGS, false),
            new Entry(SOCIAL, "openLINEPost", TWO_STRINGS, false),
            new Entry(SOUND, "preload", STRING, false),
            new Entry(SOUND, "play", "(Ljava/lang/String;Z)I", false),
            new Entry(SOUND, "stop", "(I)V", false),
            new Entry(SOUND, "pauseAll", "()V", false),
            new Entry(SOUND, "resumeAll", "()V", false),
            new Entry(SOUND, "stopAll", "()V", false),
            new Entry(SOUND, "setVolume", "(F)V", false));

    static String signatureOf(Method method) {
        StringBuilder text = new StringBuilder("(");
        for (Class<?> parameter : method.getParameterTypes()) text.append(typeCode(parameter));
        return text.append(')').append(typeCode(method.getReturnType())).toString();
    }

    private static String typeCode(Class<?> type) {
        if (type == void.class) return "V";
        if (type == boolean.class) return "Z";
        if (type == int.class) return "I";
        if (type == long.class) return "J";
        if (type == float.class) return "F";
        if (type == double.class) return "D";
        if (type.isArray()) return "[" + typeCode(type.getComponentType());
        return "L" + type.getName().replace('.', '/') + ";";
    }

    /**
     * What is wrong with the stand-ins: a method of the table missing, declared twice or with
     * another signature, one left out on purpose present, or a static method outside the table.
     */
    static List<String> standInFaults() throws ClassNotFoundException {
        List<String> faults = new ArrayList<>();
        for (Entry entry : ALL) {
            List<String> found = new ArrayList<>();
            for (Method m : Class.forName(entry.className).getDeclaredMethods()) {
                if (m.getName().equals(entry.name)) found.add(signatureOf(m));
            }
            if (entry.absent) {
                if (!found.isEmpty()) faults.add(entry + " should be missing from the stand-in");
            } else if (!found.equals(List.of(entry.signature))) {
                faults.add(entry + " is declared as " + found);
            }
        }
        for (String className : List.of(ACTIVITY, ANALYTICS, ADS, NEWS, SOCIAL, SOUND)) {
            for (Method m : Class.forName(className).getDeclaredMethods()) {
                int modifiers = m.getModifiers();
                if (!Modifier.isStatic(modifiers) || Modifier.isNative(modifiers)) continue;
                boolean known = ALL.stream().anyMatch(
                        e -> e.className.equals(className) && e.name.equals(m.getName()));
                if (!known) faults.add(className + "." + m.getName() + " is called by no one");
            }
        }
        return faults;
    }

    /** The methods of the table that are no call of {@code calls}. */
    static List<Entry> uncalled(List<String> calls) {
        List<Entry> missing = new ArrayList<>();
        for (Entry entry : ALL) {
            if (!entry.absent && calls.stream().noneMatch(entry::isCall)) missing.add(entry);
        }
        return missing;
    }
}
