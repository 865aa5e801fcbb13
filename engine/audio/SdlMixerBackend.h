#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

/// Plays through SDL2_mixer (desktop). The audio device opens at the first
/// play, not at construction; decoded effects are kept per path until the
/// backend is destroyed. Pitch is ignored (the mixer cannot change it).
class SdlMixerBackend : public AudioBackend {
public:
    static constexpr int kChannels = 32;

    SdlMixerBackend();
    /// Stops everything, frees the sounds and closes the device if it opened it.
    ~SdlMixerBackend() override;
    SdlMixerBackend(const SdlMixerBackend&) = delete;
    SdlMixerBackend& operator=(const SdlMixerBackend&) = delete;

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

    /// True once the device is open.
    bool isDeviceOpen() const { return deviceState == DeviceState::Open; }
    /// True while effect `id` is sounding (started, not stopped, not finished).
    bool isEffectPlaying(int id) const;

private:
    enum class DeviceState { Closed, Open, Failed };
    struct Sounds;

    bool openDevice();
    int channelOf(int id) const;
    void applyChannelVolume(int channel) const;

    DeviceState deviceState = DeviceState::Closed;
    std::unique_ptr<Sounds> sounds;
    // The facade's id playing on each channel, −1 for none. A channel that
    // finished on its own keeps its id until reused, which is harmless: halting
    // an idle channel does nothing.
    std::vector<int> channelOwner;
    std::vector<float> channelGain;
    float effectsVolume = 1.0f;
    float musicVolume = 1.0f;
};

}  // namespace engine
