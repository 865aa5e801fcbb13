#pragma once

#include <string>

namespace engine {

/// What to play for one sound effect.
struct EffectDef {
    std::string path;    ///< asset path as the game names it ("sound/stir.mp3")
    bool loop = false;   ///< true: repeat until stopped
    float pitch = 1.0f;  ///< playback rate factor; backends may ignore it
    float pan = 0.0f;    ///< −1 left … 0 centre … 1 right
    float gain = 1.0f;   ///< 0 … 1, multiplied by the effects volume
};

/// The device side of `AudioEngine`. The facade hands out effect ids and calls
/// the backend with them; every call comes from the engine thread.
/// Contract shared by all backends: stopping −1, an unknown or a finished id is
/// a no-op; a file that cannot be played writes one log line and fails.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// Starts an effect under `id` (≥ 0). False when it cannot be played.
    virtual bool playEffect(int id, const EffectDef& def) = 0;
    virtual void stopEffect(int id) = 0;
    virtual void stopAllEffects() = 0;
    virtual void pauseAllEffects() = 0;
    virtual void resumeAllEffects() = 0;
    /// 0 … 1; applies to playing and later effects.
    virtual void setEffectsVolume(float volume) = 0;

    /// Replaces the music. False when the file cannot be played.
    virtual bool playBackgroundMusic(const std::string& path, bool loop) = 0;
    virtual void pauseBackgroundMusic() = 0;
    virtual void resumeBackgroundMusic() = 0;
    virtual void stopBackgroundMusic() = 0;
    /// True while music is started and not paused.
    virtual bool isBackgroundMusicPlaying() const = 0;
    /// 0 … 1.
    virtual void setBackgroundMusicVolume(float volume) = 0;
};

}  // namespace engine
