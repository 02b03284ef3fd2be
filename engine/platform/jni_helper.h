#pragma once

#include <jni.h>

#include <string>

namespace engine {

// A static Java method found by class, name and signature. `classID` is a local reference the
// caller deletes after the call.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

// The bridge to the app's Java part. The VM is handed over once, by JNI_OnLoad; with no VM
// (the desktop program) every lookup fails and callers treat the call as a no-op.
class JniHelper {
  public:
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv* getEnv();

    // False when there is no VM, or the class or method is missing; any Java exception the
    // lookup raised is cleared, so the caller may go on calling into Java.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className,
                                    const char* methodName, const char* signature);

    // UTF-8 in and out, through UTF-16 so that every character survives (JNI's own "UTF"
    // functions speak a modified UTF-8). A null jstring gives "".
    static std::string jstringToString(JNIEnv* env, jstring text);
    // A new local reference; the caller deletes it. Invalid UTF-8 becomes U+FFFD.
    static jstring newString(JNIEnv* env, const std::string& utf8);
};

}  // namespace engine
