#pragma once

#include <functional>
#include <initializer_list>
#include <string>

// One argument of a call into the Java part.
struct JavaArg {
    enum class Kind { String, Boolean, Int, Long };
    Kind kind;
    std::string text;
    long long number = 0;

    // A null text is passed as "".
    static JavaArg string(const char* text) { return {Kind::String, text ? text : "", 0}; }
    static JavaArg string(const std::string& text) { return {Kind::String, text, 0}; }
    static JavaArg boolean(bool value) { return {Kind::Boolean, {}, value ? 1 : 0}; }
    static JavaArg integer(int value) { return {Kind::Int, {}, value}; }
    static JavaArg longValue(long long value) { return {Kind::Long, {}, value}; }
};

// Calls static methods of the Java part: look the method up by class, name and signature,
// convert the arguments, call, release every local reference. A missing class or method makes
// the call a no-op (false for boolean methods). Every call made or attempted is written to the
// event log as "java CLASS.METHOD ARGS...".
class JavaBridge {
  public:
    static void callVoid(const char* className, const char* method, const char* signature,
                         std::initializer_list<JavaArg> args = {});
    // For "()Z" methods.
    static bool callBoolean(const char* className, const char* method, const char* signature);

    // What a host without the Java part (the desktop program) does in place of a call whose
    // method cannot be looked up; the call still counts as a no-op for the game (false for
    // boolean methods). Installed and removed by the host; empty: nothing.
    using StandIn = std::function<void(const char* className, const char* method,
                                       std::initializer_list<JavaArg> args)>;
    static void setStandIn(StandIn standIn);
};
