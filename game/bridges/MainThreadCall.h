#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "framework/SingleTon.h"

/// The hand-over messages: a camera picture was written, an album picture was picked.
enum kMessage { kMessageCamera = 0, kMessageAlbum = 1 };

/// The path of the last picture the camera wrote, as the Java side reported it.
/// Guarded by MainThreadCall's `bridgeLock`.
extern std::string androidCameraSavePath;

/// Carries the Java side's answers over to the engine thread. The natives post
/// (on any thread) under `bridgeLock`; a per-frame update on the engine thread
/// takes the pending messages under the lock and handles them after releasing
/// it, in the order they were posted. Each message carries its own path, so
/// two answers between frames each deliver their own picture.
/// Make it on the engine thread only (the camera and the album do before they
/// open); the natives never make it.
class MainThreadCall : public SingleTon<MainThreadCall>, public engine::Ref {
public:
    struct Message {
        kMessage kind = kMessageCamera;
        std::string path;
    };

    /// Unregisters the per-frame update.
    ~MainThreadCall() override;

    /// Appends one message with the path its kind has now (`androidCameraSavePath`
    /// or `albumPath`); the caller holds `bridgeLock` and has just written that path.
    void pushMesssage(kMessage message);
    /// Writes the path of `message`'s kind and posts it, under the lock. Any thread.
    void post(kMessage message, const std::string& path);

    /// Posts from a Java thread when the instance exists; otherwise logs
    /// (naming `caller`) and drops the answer. False when dropped.
    static bool postFromJava(const char* caller, kMessage message, const std::string& path);

    /// The per-frame drain (engine thread).
    void update(float dt);

    std::string getAlbumPath();
    size_t pendingCount();

    std::mutex bridgeLock;

private:
    friend class SingleTon<MainThreadCall>;
    MainThreadCall();

    std::string albumPath;
    std::vector<Message> messages;
};
