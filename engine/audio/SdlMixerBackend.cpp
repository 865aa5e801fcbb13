/*
 * Plays effects and music through SDL_mixer on a device that the first play call opens. Until then
 * volume setters only store their value, which is applied once there is something to apply it to.
 * An effect goes from its path to a cached or freshly loaded chunk, then to a free channel; the id
 * and gain noted for that channel let later calls find and adjust it. Music has a single slot
 * whose file is replaced by the next successful load.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/detail/AudioFiles.h"
#include "engine/base/Log.h"

namespace engine {

// Keeps the SDL types out of the header. The pointers are owned, but the backend's destructor
// frees them, because that has to happen before the mixer closes.
struct SdlMixerBackend::Sounds {
    std::map<std::string, Mix_Chunk*> effects;
    Mix_Music* music = nullptr;
};

namespace {
// Scales 0 … 1 to the mixer's integer range, so 0.5 gives 64 of 128. The clamp also keeps negative
// values out, which the mixer would take as a query instead of a new volume.
int mixerVolume(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }
}  // namespace

SdlMixerBackend::SdlMixerBackend()
    : sounds(std::make_unique<Sounds>()), channelOwner(kChannels, -1), channelGain(kChannels, 1.0f) {}

// The order matters: playback halts first, then the music and chunks are freed while the mixer is
// still open, and the device closes last. If the device never opened, nothing was loaded and no
// SDL call is made.
SdlMixerBackend::~SdlMixerBackend() {
    if (deviceState == DeviceState::Open) {
        Mix_HaltChannel(-1);
        Mix_HaltMusic();
    }
    if (sounds->music) Mix_FreeMusic(sounds->music);
    for (auto& [path, chunk] : sounds->effects) Mix_FreeChunk(chunk);
    if (deviceState == DeviceState::Open) {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlMixerBackend::openDevice() {
    if (deviceState == DeviceState::Open) return true;
    // One attempt only: a machine without audio logs once, then stays silent.
    if (deviceState == DeviceState::Failed) return false;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log("audio: cannot open the audio device: %s", SDL_GetError());
        deviceState = DeviceState::Failed;
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Logged before the cleanup below, which could replace the mixer's error text.
        log("audio: cannot open the audio device: %s", Mix_GetError());
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        deviceState = DeviceState::Failed;
        return false;
    }
    // The mixer starts with fewer channels; this matches it to the size of `channelOwner` and
    // `channelGain`.
    Mix_AllocateChannels(kChannels);
    // Applies a music volume that was set while the device was closed. Effects need no such step,
    // since each play sets its channel's volume.
    Mix_VolumeMusic(mixerVolume(musicVolume));
    deviceState = DeviceState::Open;
    return true;
}

int SdlMixerBackend::channelOf(int id) const {
    // -1 marks a channel without an owner, so searching for it would wrongly find a free channel.
    if (id < 0) return -1;
    auto it = std::find(channelOwner.begin(), channelOwner.end(), id);
    return it == channelOwner.end() ? -1 : static_cast<int>(it - channelOwner.begin());
}

void SdlMixerBackend::applyChannelVolume(int channel) const {
    // Gain 0.5 at effects volume 0.5 gives 0.25, which is 32 of 128.
    Mix_Volume(channel, mixerVolume(channelGain[static_cast<size_t>(channel)] * effectsVolume));
}

bool SdlMixerBackend::playEffect(int id, const EffectDef& def) {
    if (!openDevice()) return false;
    Mix_Chunk* chunk = nullptr;
    auto cached = sounds->effects.find(def.path);
    if (cached != sounds->effects.end()) {
        chunk = cached->second;
    } else {
        std::string full = detail::fullAudioPath(def.path);
        if (full.empty()) {
            log("audio: cannot play %s: no such file", def.path.c_str());
            return false;
        }
        chunk = Mix_LoadWAV(full.c_str());
        if (!chunk) {
            log("audio: cannot play %s: %s", def.path.c_str(), Mix_GetError());
            return false;
        }
        // Only successful loads are cached, so a file that failed is tried again at the next play.
        sounds->effects[def.path] = chunk;
    }
    // The first -1 asks for any free channel. The last argument counts repeats after the first
    // pass: 0 plays once, -1 loops forever.
    int channel = Mix_PlayChannel(-1, chunk, def.loop ? -1 : 0);
    // A channel beyond `kChannels` would index past the end of both vectors, and its sound could
    // not be found by id, so it is halted.
    if (channel < 0 || channel >= kChannels) {
        if (channel >= 0) Mix_HaltChannel(channel);
        log("audio: cannot play %s: %s", def.path.c_str(), Mix_GetError());
        return false;
    }
    // Overwrites the id of a finished effect, so stopping that old id cannot halt the new sound.
    channelOwner[static_cast<size_t>(channel)] = id;
    channelGain[static_cast<size_t>(channel)] = def.gain;
    applyChannelVolume(channel);
    // Full volume on both sides is the mixer's "no panning"; pan 1 silences the left.
    float pan = std::clamp(def.pan, -1.0f, 1.0f);
    // Only the side away from the pan is lowered: pan 0.5 gives left 128 and right 255, pan -1
    // gives left 255 and right 0.
    auto left = static_cast<Uint8>(std::lround(255.0f * (1.0f - std::max(pan, 0.0f))));
    auto right = static_cast<Uint8>(std::lround(255.0f * (1.0f + std::min(pan, 0.0f))));
    Mix_SetPanning(channel, left, right);
    return true;
}

void SdlMixerBackend::stopEffect(int id) {
    int channel = channelOf(id);
    if (channel < 0) return;
    Mix_HaltChannel(channel);
    channelOwner[static_cast<size_t>(channel)] = -1;
}

bool SdlMixerBackend::isEffectPlaying(int id) const {
    int channel = channelOf(id);
    // Owning a channel is not enough, because a finished effect keeps its entry. A paused effect
    // still counts as playing.
    return channel >= 0 && deviceState == DeviceState::Open && Mix_Playing(channel) != 0;
}

void SdlMixerBackend::stopAllEffects() {
    if (deviceState == DeviceState::Open) Mix_HaltChannel(-1);
    std::fill(channelOwner.begin(), channelOwner.end(), -1);
}

void SdlMixerBackend::pauseAllEffects() {
    if (deviceState == DeviceState::Open) Mix_Pause(-1);
}

void SdlMixerBackend::resumeAllEffects() {
    if (deviceState == DeviceState::Open) Mix_Resume(-1);
}

void SdlMixerBackend::setEffectsVolume(float volume) {
    // Stored before the device check, so that effects started later use it too.
    effectsVolume = std::clamp(volume, 0.0f, 1.0f);
    if (deviceState != DeviceState::Open) return;
    for (int channel = 0; channel < kChannels; ++channel) applyChannelVolume(channel);
}

bool SdlMixerBackend::playBackgroundMusic(const std::string& path, bool loop) {
    if (!openDevice()) return false;
    std::string full = detail::fullAudioPath(path);
    if (full.empty()) {
        log("audio: cannot play music %s: no such file", path.c_str());
        return false;
    }
    // The new file is loaded before the old music is touched, so a missing or unreadable file
    // leaves the current music playing.
    Mix_Music* music = Mix_LoadMUS(full.c_str());
    if (!music) {
        log("audio: cannot play music %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    Mix_HaltMusic();
    if (sounds->music) Mix_FreeMusic(sounds->music);
    // Stored before playing, so the music is freed later even if starting it fails.
    sounds->music = music;
    // For music, 1 is "play once" and −1 "forever".
    if (Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        log("audio: cannot play music %s: %s", path.c_str(), Mix_GetError());
        return false;
    }
    return true;
}

void SdlMixerBackend::pauseBackgroundMusic() {
    if (deviceState == DeviceState::Open) Mix_PauseMusic();
}

void SdlMixerBackend::resumeBackgroundMusic() {
    if (deviceState == DeviceState::Open) Mix_ResumeMusic();
}

void SdlMixerBackend::stopBackgroundMusic() {
    // The file stays loaded until other music replaces it or the backend is destroyed.
    if (deviceState == DeviceState::Open) Mix_HaltMusic();
}

bool SdlMixerBackend::isBackgroundMusicPlaying() const {
    // The mixer reports paused music as playing, so the pause is checked separately.
    return deviceState == DeviceState::Open && Mix_PlayingMusic() != 0 && Mix_PausedMusic() == 0;
}

void SdlMixerBackend::setBackgroundMusicVolume(float volume) {
    musicVolume = std::clamp(volume, 0.0f, 1.0f);
    if (deviceState == DeviceState::Open) Mix_VolumeMusic(mixerVolume(musicVolume));
}

}  // namespace engine
