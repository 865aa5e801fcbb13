#include "android/Natives.h"

#include <gtest/gtest.h>

#include "android/jni/JniHelper.h"
#include "tests/support/LogCapture.h"

namespace {

// This test binary links no game, so the weak stand-ins are what the Java side reaches.
TEST(Natives, WithoutTheGameTheStandInsOnlyLog) {
    testing_support::LogCapture log;
    JNIEnv* env = engine::JniHelper::getEnv();
    jstring path = env->NewStringUTF("/tmp/x.jpg");
    Java_com_common_camera_CameraInterface_pictureCaptureNative(env, nullptr, JNI_TRUE, path);
    Java_com_common_alumn_AlumnAdapter_resultPath(env, nullptr, path);
    env->DeleteLocalRef(path);
    EXPECT_EQ(log.count("native not linked: Java_com_common_camera_CameraInterface_pictureCaptureNative"), 1);
    EXPECT_EQ(log.count("native not linked: Java_com_common_alumn_AlumnAdapter_resultPath"), 1);
}

}  // namespace
