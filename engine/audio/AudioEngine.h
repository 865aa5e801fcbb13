#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Sound effects and background music behind a replaceable backend. Starts
/// with the `RecordingBackend` (headless host, tests); the desktop host installs
/// the `SdlMixerBackend`. Engine thread only.
class AudioEngine {
public:
    static AudioEngine* getInstance();
    /// Stops everything and deletes the instance and its backend (tests, exit).
    static void destroyInstance();

    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    /// Installs `backend` (null restores a fresh recorder). The old backend's
    /// sounds stop with it; the volumes carry over. Returns the new backend,
    /// owned by the engine.
    AudioBackend* setBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend* getBackend() const { return backend.get(); }

    /// Plays `path` once or looping → an id ≥ 0 for `stopEffect`, or −1 when
    /// the file cannot be played. Ids are never reused.
    int playEffect(const std::string& path, bool loop = false, float pitch = 1.0f, float pan = 0.0f,
                   float gain = 1.0f);
    /// Stops one effect; −1, unknown and finished ids are no-ops.
    void stopEffect(int id);
    void stopAllEffects();
    void pauseAllEffects();
    void resumeAllEffects();
    /// Clamped to 0 … 1; 1 by default.
    void setEffectsVolume(float volume);
    float getEffectsVolume() const { return effectsVolume; }

    /// Replaces any music with `path`, looping by default.
    void playBackgroundMusic(const std::string& path, bool loop = true);
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    void stopBackgroundMusic();
    /// True while music is started and not paused.
    bool isBackgroundMusicPlaying() const;
    /// Clamped to 0 … 1; 1 by default.
    void setBackgroundMusicVolume(float volume);
    float getBackgroundMusicVolume() const { return musicVolume; }

private:
    AudioEngine();
    ~AudioEngine();

    std::unique_ptr<AudioBackend> backend;
    int nextEffectId = 1;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
};

}  // namespace engine
