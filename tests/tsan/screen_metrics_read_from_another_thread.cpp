// The Java advertising views read the screen metrics from their own thread while the game's
// thread launches: every read gives a metric's initial value or its launched one, a reader that
// sees the setup finished sees every metric, and ThreadSanitizer sees no race.
#include <gtest/gtest.h>
#include <jni.h>

#include <atomic>
#include <thread>

#include "engine/platform/view.h"
#include "game/platform/screen_setting.h"

extern "C" {
// Declared by hand so the test can call the same entry points as Java. The names and signatures
// must match the definitions exactly, as C linkage does not check the parameter types.
jboolean Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeIsSetupFinished(JNIEnv*,
                                                                                      jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetFrameWidth(JNIEnv*, jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetFrameHeight(JNIEnv*, jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetDesignResolutionWidth(
    JNIEnv*, jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetDesignResolutionHeight(
    JNIEnv*, jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetScaleX(JNIEnv*, jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetScaleY(JNIEnv*, jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetOriginX(JNIEnv*, jclass);
jfloat Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetOriginY(JNIEnv*, jclass);
}

namespace {
struct Metric {
    const char* name;
    // Called with a null environment and class, so these getters must not use either argument.
    jfloat (*get)(JNIEnv*, jclass);
    float launched;  // on a 720 x 1280 surface, design 320 x 480
};

// ShowAll takes the smaller of 720 / 320 = 2.25 and 1280 / 480 = 2.67 for both axes. The picture
// is then 720 x 1080, which leaves no margin at the sides and (1280 - 1080) / 2 = 100 below. The
// values are exact in a float, so the test can compare them with ==.
const Metric kMetrics[] = {
    {"frame width", Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetFrameWidth,
     720},
    {"frame height", Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetFrameHeight,
     1280},
    {"design width",
     Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetDesignResolutionWidth, 320},
    {"design height",
     Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetDesignResolutionHeight, 480},
    {"scale x", Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetScaleX, 2.25f},
    {"scale y", Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetScaleY, 2.25f},
    {"origin x", Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetOriginX, 0},
    {"origin y", Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeGetOriginY, 100},
};

bool setupFinished() {
    return Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeIsSetupFinished(
               nullptr, nullptr) == JNI_TRUE;
}
}  // namespace

TEST(ScreenMetricsFromAnotherThread, AreInitialOrWholeAndWholeOnceSetUp) {
    std::atomic<bool> reading{false};
    std::thread java([&] {
        bool finished = false;
        while (!finished) {
            // The flag is read before the metrics. The pass that first sees it true still accepts
            // zeros; the strict check follows after the loop.
            finished = setupFinished();
            for (const Metric& m : kMetrics) {
                const float value = m.get(nullptr, nullptr);
                EXPECT_TRUE(value == 0 || value == m.launched) << m.name << " " << value;
            }
            // Set after a full pass, so the launch below starts only once each metric has been
            // read at least once.
            reading = true;
        }
        // With the flag seen as true, a zero is no longer accepted where the launched value
        // differs: setup must publish the metrics before it raises the flag.
        for (const Metric& m : kMetrics) EXPECT_EQ(m.get(nullptr, nullptr), m.launched) << m.name;
    });
    while (!reading) std::this_thread::yield();
    engine::View& view = engine::View::shared();
    // The frame and design sizes go in before setup, which derives the metrics from the view.
    view.setFrameSize(720, 1280);
    view.setDesignResolutionSize(320, 480, engine::ResolutionPolicy::ShowAll);
    ScreenSetting::setup(0);
    // The reader leaves its loop only when it sees the setup finished, so this join would hang if
    // setup never raised the flag.
    java.join();
}
