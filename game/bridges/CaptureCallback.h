#pragma once

namespace engine {
class Texture2D;
}

/// What waits for the camera's picture (the camera screen).
class CaptureCallback {
public:
    virtual ~CaptureCallback() = default;
    /// The captured picture, on the engine thread; the texture lives at least
    /// until the end of the frame.
    virtual void completeCapture(engine::Texture2D* texture) = 0;
    /// The result of saving to the album; nothing calls it.
    virtual void saveToAlbum(bool saved) = 0;
};
