#include "game/bridges/CameraHelper.h"

#include "android/AndroidLog.h"
#include "android/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/bridges/CaptureCallback.h"
#include "game/bridges/MainThreadCall.h"

namespace {

const char* const kCameraClass = "com/common/camera/CameraInterface";
const char* const kTag = "from jni";

// Calls the camera's static "()V" method, logging whether it exists.
void callCamera(const char* method, const char* what) {
    engine::JniMethodInfo info;
    if (!engine::JniHelper::getStaticMethodInfo(info, kCameraClass, method, "()V")) {
        __android_log_print(ANDROID_LOG_ERROR, kTag, "JNI: %s method not exit!", what);
        return;
    }
    __android_log_print(ANDROID_LOG_ERROR, kTag, "JNI: %s method exit!", what);
    info.env->CallStaticVoidMethod(info.classID, info.methodID);
    info.env->DeleteLocalRef(info.classID);
}

}  // namespace

CameraHelper* CameraHelper::getInstance() {
    static CameraHelper* instance = new CameraHelper();
    return instance;
}

void CameraHelper::open() {
    // Made here, on the engine thread, before any answer can arrive.
    MainThreadCall::getInstance();
    callCamera("openCamera", "open");
}

void CameraHelper::close() { callCamera("closeCamera", "close"); }

void CameraHelper::swapFrontAndBackCameras() { callCamera("switchCamera", "swapFrontAndBackCameras"); }

void CameraHelper::capture() {
    MainThreadCall::getInstance();
    callCamera("capture", "capture");
}

void CameraHelper::captureEnd() {
    std::string path;
    {
        MainThreadCall* bridge = MainThreadCall::getInstance();
        std::lock_guard<std::mutex> lock(bridge->bridgeLock);
        path = androidCameraSavePath;
    }
    captureEnd(path);
}

void CameraHelper::captureEnd(const std::string& path) {
    engine::log("%s %s", "captureEnd", path.c_str());
    if (!captureCall) return;
    engine::Sprite* sprite = nullptr;
    auto* image = new engine::Image();
    if (image->initWithImageFile(path)) {
        auto* texture = new engine::Texture2D();
        // The auto-released sprite keeps the texture until the end of the frame.
        if (texture->initWithImage(image)) sprite = engine::Sprite::createWithTexture(texture);
        texture->release();
    }
    image->release();
    if (!sprite || !sprite->getTexture()) {
        engine::log("%s get texture from file %s failed", "captureEnd", path.c_str());
        return;
    }
    captureCall->completeCapture(sprite->getTexture());
}

void CameraHelper::saveToAlbum(engine::Image*) {}

void CameraHelper::saveCall(bool) {}

bool CameraHelper::isCameraEnable() { return true; }

engine::Image* CameraHelper::getCaptureTex() { return nullptr; }
