#pragma once

#include <jni.h>

#include <deque>
#include <string>
#include <vector>

namespace milkatos::test {

// A Java VM without Java: one class, org.milkatos.engine.SoundPlayer, whose static methods are
// looked up as a real VM looks them up (a name with another signature is a NoSuchMethodError)
// and record their calls. Counts the local references the caller still holds.
class FakeSoundPlayerVm {
  public:
    struct Call {
        std::string method;
        std::string text;   // preload, play: the path
        double number = 0;  // play: the loop flag; stop: the stream id; setVolume: the volume
    };

    FakeSoundPlayerVm();
    ~FakeSoundPlayerVm();  // hands no VM to the JNI helper any more
    FakeSoundPlayerVm(const FakeSoundPlayerVm&) = delete;
    FakeSoundPlayerVm& operator=(const FakeSoundPlayerVm&) = delete;

    std::vector<Call> calls;
    std::vector<std::string> lookups;  // "method signature", found or not
    int localReferences = 0;
    bool exceptionPending = false;

    bool classMissing = false;
    bool playThrows = false;
    int nextStreamId = 100;  // what play answers, counting up; 0 answers "could not play"

  private:
    static FakeSoundPlayerVm* current_;
    static jclass findClass(JNIEnv*, const char* name);
    static jmethodID getStaticMethodId(JNIEnv*, jclass, const char* name, const char* signature);
    static void callStaticVoid(JNIEnv*, jclass, jmethodID method, va_list args);
    static jint callStaticInt(JNIEnv*, jclass, jmethodID method, va_list args);
    static jstring newString(JNIEnv*, const jchar* units, jsize length);
    static void deleteLocalRef(JNIEnv*, jobject);
    static jboolean exceptionCheck(JNIEnv*);
    static void exceptionClear(JNIEnv*);
    static jint getEnv(JavaVM*, void** env, jint version);
    static std::string textOf(jstring text);

    JNINativeInterface_ functions_{};
    JNIInvokeInterface_ invoke_{};
    JNIEnv env_{};
    JavaVM vm_{};
    std::deque<std::string> strings_;
};

}  // namespace milkatos::test
