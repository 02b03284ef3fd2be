// The native methods the Java part calls. Each catches everything: no exception may cross into
// the Java VM.
#include <jni.h>

#include "engine/data/notification_center.h"
#include "engine/platform/jni_helper.h"
#include "game/platform/advertising_controller.h"
#include "game/platform/game_center.h"
#include "game/platform/news_center.h"

namespace {
// F is deduced from the body alone; the fallback's type follows from what the body returns, so a
// plain JNI_FALSE converts to jboolean. The fallback is what Java receives when the body throws.
template <class F>
auto guarded(F body, decltype(body()) fallback) noexcept -> decltype(body()) {
    try {
        return body();
    } catch (...) {
        return fallback;
    }
}

jboolean toJava(bool b) {
    return b ? JNI_TRUE : JNI_FALSE;
}
}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_lumbrovak_gameactivity_GameActivity_nativeReviewAccepted(
    JNIEnv* env, jclass, jstring event) {
    // The string from Java is itself the name of the notification. Posting is inside the try as
    // well, so an exception from there also ends here and Java sees a normal return.
    try {
        const std::string name = engine::JniHelper::jstringToString(env, event);
        engine::NotificationCenter::shared().postNotification(name);
    } catch (...) {
    }
}

JNIEXPORT void JNICALL Java_com_lumbrovak_gameactivity_GameActivity_nativeOnSignIn(JNIEnv*,
                                                                                   jclass) {
    try {
        GameCenter::playerAuthenticated();
    } catch (...) {
    }
}

// NAME ends the exported symbol, by which the VM finds the function, so it must equal the Java
// method's name. MEMBER is the static state it reports: nativeGetShowHouseAdState returns
// _showHouseAdState as JNI_TRUE or JNI_FALSE.
#define MILKATOS_AD_STATE(NAME, MEMBER)                                                        \
    JNIEXPORT jboolean JNICALL                                                                 \
        Java_com_lumbrovak_advertisingcontroller_AdvertisingActivity_##NAME(JNIEnv*, jclass) { \
        return toJava(AdvertisingController::MEMBER);                                          \
    }
MILKATOS_AD_STATE(nativeGetShowHouseAdState, _showHouseAdState)
MILKATOS_AD_STATE(nativeGetShowResultWebViewAdState, _showResultWebViewAdState)
MILKATOS_AD_STATE(nativeGetResultWebViewAdStandby, _resultWebViewAdStandby)
MILKATOS_AD_STATE(nativeGetShowTitleIconAdState, _showTitleIconAdState)
MILKATOS_AD_STATE(nativeGetShowResultIconAdState, _showResultIconAdState)
#undef MILKATOS_AD_STATE

JNIEXPORT jboolean JNICALL
Java_com_lumbrovak_newscenter_NewsCenter_nativeNewsCenterAllowOpenDialog(JNIEnv*, jclass) {
    return guarded(
        [] {
            // Without a delegate the answer is no, the same as after an exception.
            NewsCenterDelegate* d = NewsCenter::getDelegate();
            return toJava(d && d->newsCenterAllowOpenDialog());
        },
        JNI_FALSE);
}

// The value is part of the method's name: this one posts true, the next one false.
JNIEXPORT void JNICALL
Java_com_lumbrovak_newscenter_NewsCenter_nativeNewsCenterPostNewsNewAppIconTrue(JNIEnv*, jclass) {
    try {
        NewsCenter::postNewsNewAppIcon(true);
    } catch (...) {
    }
}

JNIEXPORT void JNICALL
Java_com_lumbrovak_newscenter_NewsCenter_nativeNewsCenterPostNewsNewAppIconFalse(JNIEnv*, jclass) {
    try {
        NewsCenter::postNewsNewAppIcon(false);
    } catch (...) {
    }
}

}  // extern "C"
