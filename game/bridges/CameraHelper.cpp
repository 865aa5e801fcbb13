/*
 * Sends camera commands to Java and turns the photo that comes back into a texture for the waiting
 * screen. A command returns nothing: Java reports a path on one of its own threads, MainThreadCall
 * queues it, and its next update calls captureEnd with that path on the engine thread. Album
 * pictures pass through newPictureImage too, so both sources get the same size limit.
 */
#include "game/bridges/CameraHelper.h"

#include <cmath>

#include "android/AndroidLog.h"
#include "android/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "game/bridges/CaptureCallback.h"
#include "game/bridges/MainThreadCall.h"
#include "game/widgets/MultiSprite.h"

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

// Java threads write the path under bridgeLock, so it is copied under that lock. The braces
// release it before the decoding and the callback, which would otherwise hold up those threads,
// and deadlock if screen code took the same non-recursive mutex.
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
    // Checked before the file is read, so an answer that arrives after the callback was set to
    // null costs no decoding.
    if (!captureCall) return;
    if (path.empty()) {
        // The Java side answers a capture that wrote nothing with an empty path.
        engine::log("captureEnd: the camera gave no picture (an empty path), nothing to show");
        return;
    }
    engine::Sprite* sprite = nullptr;
    engine::Image* image = newPictureImage(path);
    if (image->hasPixels()) {
        auto* texture = new engine::Texture2D();
        // The auto-released sprite keeps the texture until the end of the frame.
        if (texture->initWithImage(image)) sprite = engine::Sprite::createWithTexture(texture);
        texture->release();
    }
    // Drops the count of 1 from newPictureImage, whether or not the picture had pixels.
    image->release();
    if (!sprite || !sprite->getTexture()) {
        engine::log("%s get texture from file %s failed", "captureEnd", path.c_str());
        return;
    }
    captureCall->completeCapture(sprite->getTexture());
}

int CameraHelper::largestShownRows() {
    engine::Director* director = engine::Director::getInstance();
    const engine::GLView* view = director->getOpenGLView();
    // Example: a visible height of 1000 points at 1.5 pixels per point gives 1500 rows before the
    // pinch factor. Without a view, or with a scale of 0, one pixel per point is assumed.
    const float pixelsPerPoint = view && view->getScaleY() > 0.0f ? view->getScaleY() : 1.0f;
    const float rows = director->getVisibleSize().height * pixelsPerPoint * MultiSprite::kLargestScale;
    // Rounded up so that a fraction of a row is not lost: 1500.2 becomes 1501.
    return rows >= 1.0f ? static_cast<int>(std::ceil(rows)) : 0;
}

engine::Image* CameraHelper::newPictureImage(const std::string& path) {
    auto* image = new engine::Image();
    image->initWithImageFileFitting(path, largestShownRows());
    return image;
}

void CameraHelper::saveToAlbum(engine::Image*) {}

void CameraHelper::saveCall(bool) {}

bool CameraHelper::isCameraEnable() { return true; }

engine::Image* CameraHelper::getCaptureTex() { return nullptr; }
