#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// One call that reached the recorder, with its arguments.
struct AudioCall {
    std::string name;     ///< the facade operation: "playEffect", "stopEffect", "setEffectsVolume", …
    std::string path;     ///< playEffect, playBackgroundMusic
    int id = -1;          ///< playEffect (the id handed out), stopEffect
    bool loop = false;    ///< playEffect, playBackgroundMusic
    float pitch = 1.0f;   ///< playEffect
    float pan = 0.0f;     ///< playEffect
    float gain = 1.0f;    ///< playEffect
    float volume = 0.0f;  ///< the volume setters
    std::string line;     ///< the log line written for it
};

/// A backend without a device: it logs every call as one line
/// ("audio: playEffect sound/x.mp3 loop=0 pitch=1 pan=0 gain=1 id=3"), keeps the
/// calls for tests and tracks what would be playing. Every file "plays".
class RecordingBackend : public AudioBackend {
public:
    bool playEffect(int id, const EffectDef& def) override;
    void stopEffect(int id) override;
    void stopAllEffects() override;
    void pauseAllEffects() override;
    void resumeAllEffects() override;
    void setEffectsVolume(float volume) override;

    bool playBackgroundMusic(const std::string& path, bool loop) override;
    void pauseBackgroundMusic() override;
    void resumeBackgroundMusic() override;
    void stopBackgroundMusic() override;
    bool isBackgroundMusicPlaying() const override;
    void setBackgroundMusicVolume(float volume) override;

    /// Every call so far, oldest first.
    const std::vector<AudioCall>& getCalls() const { return calls; }
    void clearCalls() { calls.clear(); }

    /// True while effect `id` was started and not stopped. Effects have no
    /// length here: a one-shot effect counts as playing until stopped.
    bool isEffectPlaying(int id) const { return effects.count(id) != 0; }
    /// The path of a playing effect, empty when `id` is not playing.
    std::string getEffectPath(int id) const;
    int getPlayingEffectCount() const { return static_cast<int>(effects.size()); }
    bool areEffectsPaused() const { return effectsPaused; }
    float getEffectsVolume() const { return effectsVolume; }

    /// The music last started, empty after stop.
    const std::string& getMusicPath() const { return musicPath; }
    bool isMusicLooping() const { return musicLoop; }
    float getBackgroundMusicVolume() const { return musicVolume; }

private:
    void record(AudioCall call, const std::string& arguments);

    std::vector<AudioCall> calls;
    std::map<int, EffectDef> effects;
    bool effectsPaused = false;
    float effectsVolume = 1.0f;
    std::string musicPath;
    bool musicLoop = false;
    bool musicPaused = false;
    float musicVolume = 1.0f;
};

}  // namespace engine
