/*
 * Fetches a web address from a static Java method through JNI. The method is looked up, called,
 * its string copied to C++, and the local references released.
 */
#include "game/app/MoreGameUrl.h"

#include "android/AndroidLog.h"
#include "android/jni/JNIEnv.h"
#include "android/jni/JniHelper.h"
#include "android/jni/JniMethodInfo.h"

std::string MoreGameUrl::getMoreGameUrl() {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/make/base/MyJinHelp", "getMoreGameUrl",
                                                "()Ljava/lang/String;")) {
        __android_log_print(ANDROID_LOG_DEBUG, "from jni", "JNI: open method not exit!");
        return "";
    }
    __android_log_print(ANDROID_LOG_DEBUG, "from jni", "JNI: open method exit!");
    auto url = static_cast<jstring>(info.env->CallStaticObjectMethod(info.classID, info.methodID));
    // The text is copied before the reference is deleted, because url is unusable afterwards.
    std::string text = engine::JniHelper::jstring2string(url);
    if (url) info.env->DeleteLocalRef(url);
    info.env->DeleteLocalRef(info.classID);
    return text;
}
