/*
 * Forwards sound calls to static Java methods and keeps track of which Java stream belongs to
 * which sound id. Each call is logged, looked up with begin(), made, and closed with finish(),
 * which clears a Java exception and releases the local references. play() records the returned
 * stream, in a map for loops and in a small ring for one-shots, and stop() takes it out again
 * through takeJavaId().
 */
#include "engine/audio/jni/java_sound_backend.h"

#include <jni.h>

#include <algorithm>
#include <cstdio>

#include "engine/base/event_log.h"
#include "engine/platform/jni_helper.h"

namespace engine {
namespace {

// Signatures of org.milkatos.engine.SoundPlayer's static methods.
constexpr const char* kPreload = "(Ljava/lang/String;)V";
// Takes a string and a boolean and returns an int. JNI finds a method by name and signature
// together, so these strings must match the Java declarations exactly.
constexpr const char* kPlay = "(Ljava/lang/String;Z)I";
constexpr const char* kStop = "(I)V";
constexpr const char* kNoArguments = "()V";
constexpr const char* kSetVolume = "(F)V";

void logCall(const char* method, const std::string& arguments = {}) {
    if (!EventLog::isOn()) return;
    std::string line = std::string("java ") + JavaSoundBackend::kClassName + "." + method;
    if (!arguments.empty()) {
        line += ' ';
        line += arguments;
    }
    EventLog::write(line);
}

// Looks the method up; on success `info` holds a class reference to release with finish().
bool begin(JniMethodInfo& info, const char* method, const char* signature) {
    return JniHelper::getStaticMethodInfo(info, JavaSoundBackend::kClassName, method, signature);
}

void finish(JniMethodInfo& info, jobject extra = nullptr) {
    // Most JNI functions must not be called while an exception is pending, so it is cleared before
    // the next call can be made.
    if (info.env->ExceptionCheck()) info.env->ExceptionClear();
    // Local references otherwise last until native code returns to Java, so a long-running native
    // thread would pile them up.
    if (extra) info.env->DeleteLocalRef(extra);
    info.env->DeleteLocalRef(info.classID);
}

void callWithoutArguments(const char* method) {
    // Logged before the lookup, so an attempt shows up even when the method is not found.
    logCall(method);
    JniMethodInfo info;
    if (!begin(info, method, kNoArguments)) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    finish(info);
}

}  // namespace

void JavaSoundBackend::preload(const std::string& fullPath) {
    logCall("preload", EventLog::quote(fullPath));
    JniMethodInfo info;
    if (!begin(info, "preload", kPreload)) return;
    jstring path = JniHelper::newString(info.env, fullPath);
    info.env->CallStaticVoidMethod(info.classID, info.methodID, path);
    finish(info, path);
}

void JavaSoundBackend::play(unsigned id, const std::string& fullPath, bool loop) {
    logCall("play", EventLog::quote(fullPath) + (loop ? " true" : " false"));
    JniMethodInfo info;
    if (!begin(info, "play", kPlay)) return;
    jstring path = JniHelper::newString(info.env, fullPath);
    const jint javaId = info.env->CallStaticIntMethod(info.classID, info.methodID, path,
                                                      static_cast<jboolean>(loop));
    // Read before finish(), which clears the exception. After a throw the returned id means
    // nothing.
    const bool threw = info.env->ExceptionCheck();
    finish(info, path);
    if (threw || javaId == 0) return;
    if (loop) {
        loops_[id] = javaId;
    } else {
        // The ring overwrites its oldest entry: after slot 31 the index returns to 0, so the 33rd
        // one-shot replaces the first, which stop() can then no longer find.
        oneShots_[nextOneShot_] = {id, javaId};
        nextOneShot_ = (nextOneShot_ + 1) % kRememberedOneShots;
    }
}

int JavaSoundBackend::takeJavaId(unsigned id) {
    if (auto found = loops_.find(id); found != loops_.end()) {
        const int javaId = found->second;
        loops_.erase(found);
        return javaId;
    }
    for (OneShot& shot : oneShots_) {
        // Empty slots have id 0, so a search for 0 must not match one of them.
        if (shot.id == id && id != 0) {
            const int javaId = shot.javaId;
            // Emptying the slot makes a second stop() of the same id do nothing.
            shot = {};
            return javaId;
        }
    }
    return 0;
}

void JavaSoundBackend::stop(unsigned id) {
    const int javaId = takeJavaId(id);
    if (javaId == 0) return;
    logCall("stop", std::to_string(javaId));
    JniMethodInfo info;
    if (!begin(info, "stop", kStop)) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jint>(javaId));
    finish(info);
}

bool JavaSoundBackend::isPlaying(unsigned id) const {
    // Loops leave the map only through stop() or stopAll(), so this reports what was asked for,
    // not what Java is playing.
    return loops_.count(id) != 0;
}

void JavaSoundBackend::pauseAll() {
    callWithoutArguments("pauseAll");
}

void JavaSoundBackend::resumeAll() {
    callWithoutArguments("resumeAll");
}

void JavaSoundBackend::stopAll() {
    loops_.clear();
    // nextOneShot_ may stay where it is, as an empty ring can be filled from any slot.
    oneShots_.fill({});
    callWithoutArguments("stopAll");
}

void JavaSoundBackend::setVolume(float volume) {
    // Values out of range are pulled in before logging and sending: 1.5 is logged as 1.00 and sent
    // as 1.
    volume = std::clamp(volume, 0.0f, 1.0f);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", volume);
    logCall("setVolume", text);
    JniMethodInfo info;
    if (!begin(info, "setVolume", kSetVolume)) return;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, static_cast<jfloat>(volume));
    finish(info);
}

}  // namespace engine
