#include "android/jni/JniHelper.h"

#include <cassert>

#include "android/jni/JavaMethodRegistry.h"

namespace engine {

JNIEnv* JniHelper::getEnv() {
    // Each thread has its own, as a thread attached to a Java VM would.
    thread_local JNIEnv env;
    return &env;
}

bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    info = JniMethodInfo{};
    assert(className && methodName && signature);
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = getEnv();
    jclass cls = env->FindClass(className);
    if (!cls) {
        // Still recorded, so tests see what the game looked for.
        android::JavaMethodRegistry::getInstance().findStaticMethod(className, methodName, signature);
        return false;
    }
    jmethodID method = env->GetStaticMethodID(cls, methodName, signature);
    if (!method) {
        env->DeleteLocalRef(cls);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = method;
    return true;
}

std::string JniHelper::jstring2string(jstring text) {
    if (!text) return std::string();
    JNIEnv* env = getEnv();
    const char* chars = env->GetStringUTFChars(text, nullptr);
    std::string result = chars ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    return result;
}

}  // namespace engine
