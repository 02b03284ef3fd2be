#include "game/platform/java_bridge.h"

#include <vector>

#include "engine/base/event_log.h"
#include "engine/platform/jni_helper.h"

namespace {
// Built on first use, so it can be set at any point, even during static initialisation.
JavaBridge::StandIn& standIn() {
    static JavaBridge::StandIn hook;
    return hook;
}

// Booleans are stored as 1 or 0 but logged as words: a true and the integer 5 are appended as "
// true 5".
void logCall(const char* className, const char* method, std::initializer_list<JavaArg> args) {
    if (!engine::EventLog::isOn()) return;
    std::string line = std::string("java ") + className + "." + method;
    for (const JavaArg& a : args) {
        line += ' ';
        switch (a.kind) {
            case JavaArg::Kind::String:
                line += engine::EventLog::quote(a.text);
                break;
            case JavaArg::Kind::Boolean:
                line += a.number ? "true" : "false";
                break;
            case JavaArg::Kind::Int:
            case JavaArg::Kind::Long:
                line += std::to_string(a.number);
                break;
        }
    }
    engine::EventLog::write(line);
}
}  // namespace

void JavaBridge::callVoid(const char* className, const char* method, const char* signature,
                          std::initializer_list<JavaArg> args) {
    // Logged before the lookup, so calls that never reach Java are recorded too.
    logCall(className, method, args);
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) {
        if (standIn()) standIn()(className, method, args);
        return;
    }
    std::vector<jvalue> values;
    std::vector<jstring> strings;
    for (const JavaArg& a : args) {
        jvalue v{};
        switch (a.kind) {
            case JavaArg::Kind::String:
                v.l = engine::JniHelper::newString(info.env, a.text);
                // Kept so that the string reference can be released after the call; Java still
                // needs it during the call.
                strings.push_back(static_cast<jstring>(v.l));
                break;
            case JavaArg::Kind::Boolean:
                v.z = a.number ? JNI_TRUE : JNI_FALSE;
                break;
            case JavaArg::Kind::Int:
                v.i = static_cast<jint>(a.number);
                break;
            case JavaArg::Kind::Long:
                v.j = static_cast<jlong>(a.number);
                break;
        }
        // Order matters: the values are matched to the signature by position alone, and each must
        // have filled the union member of its type.
        values.push_back(v);
    }
    info.env->CallStaticVoidMethodA(info.classID, info.methodID, values.data());
    // A Java exception left pending would make most further JNI calls illegal, so it is dropped
    // here.
    if (info.env->ExceptionCheck()) info.env->ExceptionClear();
    // Local references are otherwise freed only on return to Java, so a long-running native loop
    // would fill the reference table.
    for (jstring s : strings) info.env->DeleteLocalRef(s);
    info.env->DeleteLocalRef(info.classID);
}

bool JavaBridge::callBoolean(const char* className, const char* method, const char* signature) {
    logCall(className, method, {});
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) {
        if (standIn()) standIn()(className, method, {});
        return false;
    }
    jboolean result = info.env->CallStaticBooleanMethod(info.classID, info.methodID);
    if (info.env->ExceptionCheck()) {
        info.env->ExceptionClear();
        // After an exception the returned value means nothing, so it is replaced by false.
        result = JNI_FALSE;
    }
    info.env->DeleteLocalRef(info.classID);
    return result == JNI_TRUE;
}

void JavaBridge::setStandIn(StandIn hook) {
    standIn() = std::move(hook);
}
