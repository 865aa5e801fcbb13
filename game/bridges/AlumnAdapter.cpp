/*
 * Opens the Java album through JNI; the picked path returns later through MainThreadCall, whose
 * update builds the texture and passes it to albumCallback.
 */
#include "game/bridges/AlumnAdapter.h"

#include "android/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "game/bridges/MainThreadCall.h"

AlumnAdapter* AlumnAdapter::getInstance() {
    static AlumnAdapter instance;
    return &instance;
}

void AlumnAdapter::openAlumn() {
    // Made here, on the engine thread, before any answer can arrive.
    MainThreadCall::getInstance();
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, "com/common/alumn/AlumnAdapter", "openAlumn", "()V")) {
        engine::log("not fount======");
        return;
    }
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    // The class is a local reference; left alone, it would stay in the table until control returns
    // to Java.
    info.env->DeleteLocalRef(info.classID);
}

void AlumnAdapter::saveToAlumn(engine::Image*) {}
