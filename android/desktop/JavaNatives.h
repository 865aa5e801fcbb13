#pragma once

#include <functional>

#include "android/jni/JniTypes.h"

namespace android {

/// The natives that the desktop Java side calls. By default the extern "C"
/// ones of android/Natives.h (the game's); tests put recorders in their place.
struct JavaNatives {
    std::function<void(JNIEnv*, jclass, jboolean, jstring)> pictureCaptured;
    std::function<void(JNIEnv*, jclass, jstring)> albumResult;

    /// The extern "C" natives linked into the program.
    static JavaNatives linked();
};

}  // namespace android
