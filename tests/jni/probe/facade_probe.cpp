// Test-only native methods of org.milkatos.jnitest.FacadeProbe: they call the facades that no
// screen of the game calls, so that the JVM test can see every Java call of the bridge made once.
// libmilkatos.so exports none of the game, so this library holds a copy of the facades, the JNI
// helper and the sound engine of its own, set up by its own JNI_OnLoad.
#include <jni.h>

#include <memory>
#include <string>

#include "engine/audio/jni/java_sound_backend.h"
#include "engine/audio/sound_engine.h"
#include "engine/platform/jni_helper.h"
#include "game/platform/advertising_controller.h"
#include "game/platform/game_activity.h"
#include "game/platform/game_center.h"
#include "game/platform/news_center.h"
#include "game/platform/social_center.h"

namespace {

// The result is a std::string even for a null jstring, so a native that must tell null from empty
// has to test the jstring itself. Where c_str() is taken from the temporary inside a call's
// arguments, the pointer is valid only until that call returns.
std::string utf8(JNIEnv* env, jstring text) {
    return engine::JniHelper::jstringToString(env, text);
}

jboolean toJava(bool b) {
    return b ? JNI_TRUE : JNI_FALSE;
}

}  // namespace

extern "C" {

// The JVM calls this while it loads the library, before Java can use the natives below. The VM is
// stored before the Java sound backend is built, so the helper already has it if the backend asks.
// The returned value names the JNI version this library needs, and the JVM refuses to load a
// library that asks for one it does not support.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    engine::SoundEngine::shared().setBackend(std::make_unique<engine::JavaSoundBackend>());
    return JNI_VERSION_1_4;
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeOpenURL(JNIEnv* env, jclass,
                                                                           jstring url) {
    GameActivity::openURL(utf8(env, url).c_str());
}

// A null `extra` from Java stays null on the native side.
JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeOpenGameActivityPosts(
    JNIEnv* env, jclass, jstring text, jstring extra) {
    // Both strings are named because their pointers are used by three calls; a temporary would be
    // gone after the first statement. The test below is on the jstring, not on its text, so an
    // empty Java string is passed as a pointer to "" and only a Java null becomes nullptr.
    const std::string body = utf8(env, text);
    const std::string more = utf8(env, extra);
    const char* extraOrNull = extra ? more.c_str() : nullptr;
    GameActivity::openTwitterPost(body.c_str(), extraOrNull);
    GameActivity::openLINEPost(body.c_str(), extraOrNull);
    GameActivity::openFacebookPost(body.c_str(), extraOrNull);
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeOpenFacebookPost(JNIEnv* env,
                                                                                    jclass,
                                                                                    jstring text) {
    // This goes through SocialCenter, not GameActivity, and its second argument is null whatever
    // Java passes.
    SocialCenter::openFacebookPost(utf8(env, text).c_str(), nullptr);
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeRequestReviewWithEvent(
    JNIEnv* env, jclass, jstring title, jstring event) {
    // The event is converted even when it is null, and the jstring then decides whether its
    // pointer or nullptr is handed on. The title can stay a temporary, since it is used in this
    // one call.
    const std::string eventText = utf8(env, event);
    GameActivity::requestReviewWithEvent(utf8(env, title).c_str(), "org.milkatos.game",
                                         event ? eventText.c_str() : nullptr);
}

JNIEXPORT jboolean JNICALL
Java_org_milkatos_jnitest_FacadeProbe_nativeCheckReachabilityAndAlert(JNIEnv*, jclass) {
    return toJava(NetworkReachability::checkReachabilityAndAlert());
}

// Both calls are made back to back in one native, so a dialog that was shown is also asked to go
// before control returns to Java.
JNIEXPORT void JNICALL
Java_org_milkatos_jnitest_FacadeProbe_nativeShowAndHideProgressDialog(JNIEnv*, jclass) {
    ProgressHUD::show();
    ProgressHUD::hide();
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeMakeToast(JNIEnv* env, jclass,
                                                                             jstring text) {
    Toast::makeText(utf8(env, text).c_str());
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeLogEvent(JNIEnv* env, jclass,
                                                                            jstring name) {
    GameAnalitics::logEvent(utf8(env, name).c_str());
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeShowAndReportAchievement(
    JNIEnv* env, jclass, jstring id, jint value) {
    GameCenter::showAchievements();
    // The value is handed on as it came from Java, with no range check here.
    GameCenter::reportAchievementAndroid(utf8(env, id).c_str(), value);
}

JNIEXPORT void JNICALL
Java_org_milkatos_jnitest_FacadeProbe_nativeShowTitleSplashAdWithSkip(JNIEnv*, jclass) {
    // The count is raised by 1 first, so the show call runs with this request already counted.
    AdvertisingController::addTitleSplashAdRequestCount(1);
    AdvertisingController::showTitleSplashAdWithSkip();
}

JNIEXPORT jboolean JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeAskNewAppAlert(JNIEnv*,
                                                                                      jclass) {
    return toJava(NewsCenter::askNewAppAlert());
}

JNIEXPORT void JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeLoopThenStopAllSounds(JNIEnv*,
                                                                                         jclass) {
    engine::SoundEngine& sound = engine::SoundEngine::shared();
    // The handle of the first looping effect goes straight into stopEffect(), which tests stopping
    // a single sound. The second loop's handle is dropped on purpose, leaving stopAllEffects() as
    // the call that has to end it.
    sound.stopEffect(sound.playEffect("sound/se_ufo_move.wav", true));
    sound.playEffect("sound/se_slot_roll.wav", true);
    sound.stopAllEffects();
}

// Sends the text through both conversions, Java to native and back, so a caller can compare the
// result with what it passed in. Characters beyond U+FFFF are the telling input: JNI's modified
// UTF-8 writes them as six bytes, where standard UTF-8 uses four.
JNIEXPORT jstring JNICALL Java_org_milkatos_jnitest_FacadeProbe_nativeRoundTrip(JNIEnv* env, jclass,
                                                                                jstring text) {
    return engine::JniHelper::newString(env, utf8(env, text));
}

}  // extern "C"
