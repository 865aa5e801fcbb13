/*
 * Wraps static Java calls in one pattern: `find` resolves class and method, the arguments are
 * converted, the call is made, and `finish` drops the class reference. Each public function fixes
 * its own JNI signature, which must match the Java method exactly or the look-up fails. A failed
 * look-up returns before any reference needs releasing.
 */
#include "framework/detail/JavaCalls.h"

#include "android/jni/JniHelper.h"
#include "engine/base/Log.h"

namespace framework_detail {

namespace {

/// Looks the method up; logs the miss.
bool find(engine::JniMethodInfo& info, const char* caller, const char* className, const char* method,
          const char* signature) {
    if (engine::JniHelper::getStaticMethodInfo(info, className, method, signature)) return true;
    engine::log("%s: Java method %s.%s %s not found, skipped", caller, className, method, signature);
    return false;
}

// Call it only after `find` succeeded and as the last use of `info`, because `classID` is invalid
// afterwards.
void finish(engine::JniMethodInfo& info) { info.env->DeleteLocalRef(info.classID); }

}  // namespace

bool callJavaVoid(const char* caller, const char* className, const char* method) {
    engine::JniMethodInfo info;
    if (!find(info, caller, className, method, "()V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    finish(info);
    return true;
}

bool callJavaVoidWithBool(const char* caller, const char* className, const char* method, bool value) {
    engine::JniMethodInfo info;
    if (!find(info, caller, className, method, "(Z)V")) return false;
    // JNI calls take variable arguments without type checks, so the value is converted to exactly
    // the type that "(Z)V" names.
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jboolean(value ? JNI_TRUE : JNI_FALSE));
    finish(info);
    return true;
}

bool callJavaVoidWithInt(const char* caller, const char* className, const char* method, int value) {
    engine::JniMethodInfo info;
    if (!find(info, caller, className, method, "(I)V")) return false;
    info.env->CallStaticVoidMethod(info.classID, info.methodID, jint(value));
    finish(info);
    return true;
}

bool callJavaVoidWithThreeStrings(const char* caller, const char* className, const char* method,
                                  const std::string& first, const std::string& second, const std::string& third) {
    engine::JniMethodInfo info;
    if (!find(info, caller, className, method, "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V")) {
        return false;
    }
    // `c_str()` passes text up to its first zero byte; anything after that doesn't reach Java.
    jstring a = info.env->NewStringUTF(first.c_str());
    jstring b = info.env->NewStringUTF(second.c_str());
    jstring c = info.env->NewStringUTF(third.c_str());
    info.env->CallStaticVoidMethod(info.classID, info.methodID, a, b, c);
    // Native code that runs long without returning to Java would otherwise pile up local
    // references until their table is full.
    info.env->DeleteLocalRef(a);
    info.env->DeleteLocalRef(b);
    info.env->DeleteLocalRef(c);
    finish(info);
    return true;
}

std::string callJavaString(const char* caller, const char* className, const char* method) {
    engine::JniMethodInfo info;
    if (!find(info, caller, className, method, "()Ljava/lang/String;")) return "";
    auto answer = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    // The text is copied into a C++ string before the Java reference behind it is deleted.
    std::string text = engine::JniHelper::jstring2string(answer);
    info.env->DeleteLocalRef(answer);
    finish(info);
    return text;
}

}  // namespace framework_detail
