#pragma once

#include <string>

class CaptureCallback;

namespace engine {
class Image;
}

/// The native half of the Java camera ("com/common/camera/CameraInterface").
/// Every Java call is logged under the tag "from jni" at error priority, saying
/// whether the method was found; a missing method is skipped. Engine thread only.
class CameraHelper {
public:
    /// The one instance, made on first use and never destroyed.
    static CameraHelper* getInstance();
    virtual ~CameraHelper() = default;

    /// Makes sure the main-thread hand-over exists, then Java "openCamera".
    virtual void open();
    /// Java "closeCamera".
    virtual void close();
    /// Java "switchCamera".
    virtual void swapFrontAndBackCameras();
    /// Java "capture": the Java side writes a photo and reports it later.
    virtual void capture();
    /// The picture at the camera path last reported (`androidCameraSavePath`).
    virtual void captureEnd();
    virtual void saveToAlbum(engine::Image* image);
    virtual void saveCall(bool saved);
    /// Always true.
    virtual bool isCameraEnable();
    /// Always null.
    virtual engine::Image* getCaptureTex();

    /// Turns the picture at `path` into a texture for the capture callback; a
    /// picture that gives no texture is logged and dropped. Nothing happens
    /// (beyond the log) while no callback is set.
    void captureEnd(const std::string& path);
    /// The most rows of a camera or album picture that can ever reach the
    /// screen: the visible height, in frame pixels, at the adjust screen's
    /// largest pinch (0 without a visible size).
    static int largestShownRows();
    /// A new image (reference count 1) of the camera or album picture at
    /// `path`, decoded straight to at most `largestShownRows()` rows; without
    /// pixels when it cannot be read or decoded (logged by the loader).
    static engine::Image* newPictureImage(const std::string& path);

    /// Not owned; null stops later answers from reaching anyone.
    void setCaptureCall(CaptureCallback* callback) { captureCall = callback; }
    CaptureCallback* getCaptureCall() const { return captureCall; }

protected:
    CameraHelper() = default;

private:
    CaptureCallback* captureCall = nullptr;
};
