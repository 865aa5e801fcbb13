/*
 * Gives both natives a weak body that ignores its arguments and logs its own name, so a strong
 * definition in the same link wins without a duplicate-symbol error.
 */
#include "android/Natives.h"

#include "engine/base/Log.h"

extern "C" __attribute__((weak)) void Java_com_common_camera_CameraInterface_pictureCaptureNative(JNIEnv*, jclass,
                                                                                                jboolean, jstring) {
    engine::log("native not linked: Java_com_common_camera_CameraInterface_pictureCaptureNative");
}

extern "C" __attribute__((weak)) void Java_com_common_alumn_AlumnAdapter_resultPath(JNIEnv*, jclass, jstring) {
    engine::log("native not linked: Java_com_common_alumn_AlumnAdapter_resultPath");
}
