// The screen-metric getters of the Java advertising views, the one part of the library that the
// Java part may call from any of its threads while the game's thread launches.
#include <jni.h>

#include "game/platform/screen_setting.h"

extern "C" {

JNIEXPORT jboolean JNICALL
Java_com_lumbrovak_advertisingcontroller_ScreenSetting_nativeIsSetupFinished(JNIEnv*, jclass) {
    return ScreenSetting::isSetupFinished() ? JNI_TRUE : JNI_FALSE;
}

#define MILKATOS_SCREEN_METRIC(NAME, VALUE)                                                 \
    JNIEXPORT jfloat JNICALL Java_com_lumbrovak_advertisingcontroller_ScreenSetting_##NAME( \
        JNIEnv*, jclass) {                                                                  \
        return ScreenSetting::publishedMetric(VALUE);                                       \
    }
MILKATOS_SCREEN_METRIC(nativeGetFrameWidth, ScreenSetting::_frameSize.width)
MILKATOS_SCREEN_METRIC(nativeGetFrameHeight, ScreenSetting::_frameSize.height)
MILKATOS_SCREEN_METRIC(nativeGetDesignResolutionWidth, ScreenSetting::_designResolution.width)
MILKATOS_SCREEN_METRIC(nativeGetDesignResolutionHeight, ScreenSetting::_designResolution.height)
MILKATOS_SCREEN_METRIC(nativeGetScaleX, ScreenSetting::_scale.x)
MILKATOS_SCREEN_METRIC(nativeGetScaleY, ScreenSetting::_scale.y)
MILKATOS_SCREEN_METRIC(nativeGetOriginX, ScreenSetting::_origin.x)
MILKATOS_SCREEN_METRIC(nativeGetOriginY, ScreenSetting::_origin.y)
#undef MILKATOS_SCREEN_METRIC

}  // extern "C"
