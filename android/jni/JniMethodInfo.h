#pragma once

#include "android/jni/JniTypes.h"

namespace engine {

/// What a successful static-method look-up hands back: the calling thread's
/// environment, a local reference to the class (the caller deletes it with
/// env->DeleteLocalRef when done) and the method id.
struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

}  // namespace engine
