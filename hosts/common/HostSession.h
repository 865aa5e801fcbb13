#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "hosts/common/HostOptions.h"

namespace android {
class DesktopJavaSide;
}
namespace engine {
class Application;
}

namespace hosts {

/// What both hosts do around the game: the folders, the asset search path,
/// the Java side, the device's view, the random seed, the application object
/// and the frame loop. Engine thread only. Order: `prepare`, attach a
/// renderer, `launch`, then `stepFrame` until `isEndRequested`, then `shutdown`.
class HostSession {
public:
    /// Where a pinned wall clock starts (2026-01-01 00:00:00 UTC), in seconds.
    static constexpr long kPinnedEpochSeconds = 1767225600;

    explicit HostSession(const HostOptions& options);
    ~HostSession();
    HostSession(const HostSession&) = delete;
    HostSession& operator=(const HostSession&) = delete;

    /// Makes the folders, points FileUtils at the assets and the writable
    /// folder, starts the Java side and gives the director the device's view
    /// (the frame size; the game sets its design resolution from it). With a
    /// seed, pins the wall clock to `kPinnedEpochSeconds` plus the host's clock.
    /// False and one log line when a folder cannot be made or the assets are missing.
    bool prepare();
    /// Creates the application object once and reports launch finished; then,
    /// with a seed, seeds the random generator with it (the game seeds at
    /// launch, so this comes after). False when the game refuses to start.
    bool launch();
    /// One frame of `dt` seconds. With `settleJavaSide` the Java side's worker
    /// answers are run before the frame, so that scripted runs are repeatable.
    void stepFrame(double dt, bool settleJavaSide);
    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return inBackground; }
    /// True once the game asked the director to end.
    bool isEndRequested() const { return endRequested; }
    /// Seconds stepped so far (runs on in the background, unlike the director's game time).
    double getClock() const { return clock; }

    /// Tears down the application, the scenes and the Java side, in that order.
    /// Call while the GL context is still current.
    void shutdown();

    android::DesktopJavaSide* getJavaSide() const { return javaSide.get(); }
    const HostOptions& getOptions() const { return options; }
    /// Absolute, ending without "/".
    const std::string& getWritableFolder() const { return writableFolder; }
    const std::string& getStorageFolder() const { return storageFolder; }

private:
    /// While the Java side's camera is open, its preview is the renderer's
    /// backdrop, behind the game's transparent surface as on a phone.
    void syncCameraPreview();

    HostOptions options;
    std::string writableFolder;
    std::string storageFolder;
    std::unique_ptr<android::DesktopJavaSide> javaSide;
    std::unique_ptr<engine::Application> application;
    double clock = 0.0;
    bool inBackground = false;
    bool endRequested = false;
    bool shutDown = false;
    uint64_t previewSerial = 0;
};

/// An absolute version of `path` (relative to the working directory), without a trailing "/".
std::string absolutePath(const std::string& path);

}  // namespace hosts
