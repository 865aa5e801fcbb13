#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "android/desktop/CommandRunner.h"
#include "android/desktop/JavaNatives.h"
#include "android/desktop/JavaSideSettings.h"

namespace engine {
class Image;
}

namespace android {

/// The app's Java side on the desktop. While it lives, it registers in the
/// JavaMethodRegistry every static method the game and the framework call:
///
/// - "com/common/camera/CameraInterface": "openCamera", "closeCamera",
///   "switchCamera", "capture", each "()V". `capture` writes the photo (the
///   configured file, or a generated sample) into the camera's save folder on
///   the calling thread, then calls pictureCaptureNative(true, path) from the
///   Java worker thread; when no photo can be written it calls it with
///   (false, "") and logs why.
/// - "com/common/alumn/AlumnAdapter" "openAlumn" "()V": the configured album
///   picture's path goes to resultPath from the worker thread; with none the
///   album waits for dropAlbumPicture.
/// - "com/make/base/MyJinHelp" "getMoreGameUrl" "()Ljava/lang/String;".
/// - "com/common/kzview/KZ_glView" "setMultTouch" "(Z)V": kept, and passed to
///   the multi-touch hook.
/// - java::kSystemFunctionClass: "showMoreGame" "()V", "rating" "()V",
///   "sendEmailAndFilePic" "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
///   "getSdCardPath" "()Ljava/lang/String;", "endSession" "()V".
/// - java::kAdsClass: "preloadAllAds", "showAds" "(I)V", "setBannerAdVisible"
///   "(Z)V", "requestFullScreenAd", "requestCrossPromoAd" (logged).
///
/// The registry records every call. The worker touches no engine object: it
/// only makes the JNI strings and calls the natives. Make one instance at a
/// time; it must outlive the engine's calls into it.
class DesktopJavaSide {
public:
    /// The largest file the camera copies or the e-mail attaches.
    static constexpr uint64_t kMaxFileBytes = 20ull * 1024 * 1024;

    /// Also removes the stale temporaries that killed writes left in the
    /// camera's folder and the outbox (see FileUtils::removeStaleTemporaries).
    explicit DesktopJavaSide(JavaSideSettings settings = {}, JavaNatives natives = JavaNatives::linked());
    /// Removes its methods from the registry, runs the answers still queued and
    /// joins the worker.
    ~DesktopJavaSide();
    DesktopJavaSide(const DesktopJavaSide&) = delete;
    DesktopJavaSide& operator=(const DesktopJavaSide&) = delete;

    JavaSideSettings getSettings() const;
    /// Takes effect at the next call from the game.
    void setSettings(const JavaSideSettings& settings);
    /// Called on the caller's thread by every setMultTouch. The default
    /// switches the engine's multi-touch dispatch (EventDispatcher::
    /// setMultiTouchEnabled) when a director exists; empty does nothing.
    void setMultiTouchHook(std::function<void(bool)> hook);
    /// How pages are opened (default: spawnDetached). Tests put a recorder here.
    void setCommandRunner(CommandRunner runner);

    /// A picture dropped on the window: while the album is open and waiting,
    /// its path goes to resultPath from the worker and true is answered;
    /// otherwise it is logged and ignored.
    bool dropAlbumPicture(const std::string& path);

    /// What the camera's preview shows while the camera is open: the picture
    /// the next shot takes (the configured file, or the sample photo), as a new
    /// image the caller releases. Null while the camera is closed or when the
    /// configured picture cannot be read or decoded. A picture taller than
    /// `maxHeight` rows (when not 0) is shrunk to it while it decodes.
    engine::Image* newPreviewImage(int maxHeight = 0) const;
    /// Changes whenever what the preview shows may have changed (the camera
    /// opened, closed or switched, new settings), so a host redraws it only then.
    uint64_t getPreviewSerial() const;

    /// Blocks until the worker has called every native queued so far.
    void waitUntilIdle();
    std::thread::id workerThreadId() const;

    /// What the Java side holds now.
    struct State {
        bool cameraOpen = false;
        bool frontCamera = false;
        bool albumWaiting = false;
        bool multiTouch = false;
        bool bannerVisible = false;
        /// The last photo the camera wrote and the last e-mail file; "" for none.
        std::string lastPhotoPath;
        std::string lastEmailPath;
    };
    State getState() const;

private:
    struct Impl;
    std::shared_ptr<Impl> impl;
};

}  // namespace android
