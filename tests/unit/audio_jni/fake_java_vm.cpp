/*
 * Stands in for a Java VM by filling JNI's function tables with static functions that record what
 * they are asked. The constructor hands the VM to the JNI helper; from then on class lookup,
 * method lookup and calls arrive here through those tables. Method ids are positions in kMethods,
 * and strings are pointers into the fake's own storage. Failures set exceptionPending, as a real
 * VM leaves an exception pending until the caller clears it.
 */
#include "fake_java_vm.h"

#include <cstdarg>
#include <cstring>

#include "engine/platform/jni_helper.h"

namespace milkatos::test {
namespace {

struct Method {
    const char* name;
    const char* signature;
};
// The stand-in's methods, as the app's class declares them.
constexpr Method kMethods[] = {
    {"preload", "(Ljava/lang/String;)V"},
    {"play", "(Ljava/lang/String;Z)I"},
    {"stop", "(I)V"},
    {"pauseAll", "()V"},
    {"resumeAll", "()V"},
    {"stopAll", "()V"},
    {"setVolume", "(F)V"},
};
// Only its address matters: it is the non-null handle given out for the class.
char g_class;

// Ids are positions plus one, so that none equals null, JNI's answer for a method not found. Id 1
// is "preload". The id must come from getStaticMethodId, since nothing is checked here.
const Method& methodOf(jmethodID id) {
    return kMethods[reinterpret_cast<uintptr_t>(id) - 1];
}

}  // namespace

// JNI's table entries are plain functions with no room for an object, so they find the fake
// through this pointer. One fake can be live at a time.
FakeSoundPlayerVm* FakeSoundPlayerVm::current_ = nullptr;

// Table entries not set here stay null, so code that starts using another JNI function needs an
// entry added first. The VM is handed over last, once both tables are complete.
FakeSoundPlayerVm::FakeSoundPlayerVm() {
    current_ = this;
    functions_.FindClass = findClass;
    functions_.GetStaticMethodID = getStaticMethodId;
    functions_.CallStaticVoidMethodV = callStaticVoid;
    functions_.CallStaticIntMethodV = callStaticInt;
    functions_.NewString = newString;
    functions_.DeleteLocalRef = deleteLocalRef;
    functions_.ExceptionCheck = exceptionCheck;
    functions_.ExceptionClear = exceptionClear;
    invoke_.GetEnv = getEnv;
    env_.functions = &functions_;
    vm_.functions = &invoke_;
    engine::JniHelper::setJavaVM(&vm_);
}

FakeSoundPlayerVm::~FakeSoundPlayerVm() {
    engine::JniHelper::setJavaVM(nullptr);
    current_ = nullptr;
}

jint FakeSoundPlayerVm::getEnv(JavaVM*, void** env, jint) {
    *env = &current_->env_;
    return JNI_OK;
}

jclass FakeSoundPlayerVm::findClass(JNIEnv*, const char* name) {
    if (current_->classMissing || std::strcmp(name, "org/milkatos/engine/SoundPlayer") != 0) {
        current_->exceptionPending = true;  // NoClassDefFoundError
        return nullptr;
    }
    // Every class or string handed out counts as one local reference until DeleteLocalRef.
    ++current_->localReferences;
    return reinterpret_cast<jclass>(&g_class);
}

jmethodID FakeSoundPlayerVm::getStaticMethodId(JNIEnv*, jclass, const char* name,
                                               const char* signature) {
    // Noted before the search, so failed lookups are listed too.
    current_->lookups.push_back(std::string(name) + " " + signature);
    for (size_t i = 0; i < std::size(kMethods); ++i) {
        if (std::strcmp(kMethods[i].name, name) == 0 &&
            std::strcmp(kMethods[i].signature, signature) == 0)
            return reinterpret_cast<jmethodID>(i + 1);
    }
    current_->exceptionPending = true;  // NoSuchMethodError
    return nullptr;
}

// Valid only for strings made by newString, whose handles point at a std::string.
std::string FakeSoundPlayerVm::textOf(jstring text) {
    return *reinterpret_cast<const std::string*>(text);
}

// Arguments must be read with the types they have after C's variadic promotion, so setVolume's
// float arrives as a double. Methods without arguments leave the list untouched.
void FakeSoundPlayerVm::callStaticVoid(JNIEnv*, jclass, jmethodID id, va_list args) {
    const Method& method = methodOf(id);
    Call call{method.name, {}, 0};
    if (std::strcmp(method.name, "preload") == 0) call.text = textOf(va_arg(args, jstring));
    if (std::strcmp(method.name, "stop") == 0) call.number = va_arg(args, jint);
    if (std::strcmp(method.name, "setVolume") == 0) call.number = va_arg(args, jdouble);
    current_->calls.push_back(call);
}

jint FakeSoundPlayerVm::callStaticInt(JNIEnv*, jclass, jmethodID id, va_list args) {
    Call call{methodOf(id).name, {}, 0};
    call.text = textOf(va_arg(args, jstring));
    call.number = va_arg(args, int);  // the jboolean, promoted
    current_->calls.push_back(call);
    // The call is already recorded at this point, so a throwing play still shows up in calls.
    if (current_->playThrows) {
        current_->exceptionPending = true;
        return 0;
    }
    const int answer = current_->nextStreamId;
    // An answer of 0 means refusal and stays 0 for later plays; otherwise 100 is followed by 101,
    // 102 and so on.
    if (answer) ++current_->nextStreamId;
    return answer;
}

jstring FakeSoundPlayerVm::newString(JNIEnv*, const jchar* units, jsize length) {
    std::string text;
    for (jsize i = 0; i < length; ++i)
        text += static_cast<char>(units[i]);  // the tests' paths are ASCII
    // The handle is the element's address. A deque keeps its elements in place when it grows at
    // the end; a vector could move them and break earlier handles.
    current_->strings_.push_back(text);
    ++current_->localReferences;
    return reinterpret_cast<jstring>(&current_->strings_.back());
}

// Just the count goes down; the string itself lives as long as the fake.
void FakeSoundPlayerVm::deleteLocalRef(JNIEnv*, jobject) {
    --current_->localReferences;
}

jboolean FakeSoundPlayerVm::exceptionCheck(JNIEnv*) {
    return current_->exceptionPending ? JNI_TRUE : JNI_FALSE;
}

void FakeSoundPlayerVm::exceptionClear(JNIEnv*) {
    current_->exceptionPending = false;
}

}  // namespace milkatos::test
