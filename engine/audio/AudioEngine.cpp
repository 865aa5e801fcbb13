/*
 * Clamps volumes, hands out effect ids and forwards the calls to one backend. The backend pointer
 * is set from construction on, with a RecordingBackend standing in until setBackend supplies
 * another, so the forwarding methods use it unchecked. Volumes are remembered here as well as sent
 * on, which lets a replacement backend receive them.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/audio/RecordingBackend.h"

namespace engine {

namespace {
AudioEngine* instance = nullptr;

float clampVolume(float v) { return std::clamp(v, 0.0f, 1.0f); }
}  // namespace

AudioEngine* AudioEngine::getInstance() {
    if (!instance) instance = new AudioEngine();
    return instance;
}

void AudioEngine::destroyInstance() {
    delete instance;
    instance = nullptr;
}

AudioEngine::AudioEngine() : backend(std::make_unique<RecordingBackend>()) {}

AudioEngine::~AudioEngine() = default;

AudioBackend* AudioEngine::setBackend(std::unique_ptr<AudioBackend> newBackend) {
    // The old backend goes first so that a device it holds is closed before
    // the new one opens it.
    backend.reset();
    // Null selects a RecordingBackend, which keeps the pointer valid for the other methods.
    backend = newBackend ? std::move(newBackend) : std::make_unique<RecordingBackend>();
    // A volume of 1 is not sent, so a new backend has to start at full volume by itself.
    if (effectsVolume != 1.0f) backend->setEffectsVolume(effectsVolume);
    if (musicVolume != 1.0f) backend->setBackgroundMusicVolume(musicVolume);
    // The engine keeps ownership; the returned pointer is good until the next setBackend or the
    // engine's destruction.
    return backend.get();
}

// Pan and gain are clamped, so pan 1.5 becomes 1 and gain −0.2 becomes 0; pitch is passed on as
// given.
int AudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain) {
    EffectDef def;
    def.path = path;
    def.loop = loop;
    def.pitch = pitch;
    def.pan = std::clamp(pan, -1.0f, 1.0f);
    def.gain = clampVolume(gain);
    int id = nextEffectId;
    // Ids stay positive and unique for the life of the process in practice
    // (2^31 effects); wrapping skips −1 and 0.
    nextEffectId = nextEffectId == 0x7fffffff ? 1 : nextEffectId + 1;
    // A failed start still uses up its id. The −1 returned then can be passed to stopEffect, where
    // the backend contract makes it a no-op.
    return backend->playEffect(id, def) ? id : -1;
}

void AudioEngine::stopEffect(int id) { backend->stopEffect(id); }
void AudioEngine::stopAllEffects() { backend->stopAllEffects(); }
void AudioEngine::pauseAllEffects() { backend->pauseAllEffects(); }
void AudioEngine::resumeAllEffects() { backend->resumeAllEffects(); }

void AudioEngine::setEffectsVolume(float volume) {
    effectsVolume = clampVolume(volume);
    backend->setEffectsVolume(effectsVolume);
}

void AudioEngine::playBackgroundMusic(const std::string& path, bool loop) {
    // The backend's result is not passed on; by its contract a file that cannot be played leaves a
    // log line.
    backend->playBackgroundMusic(path, loop);
}

void AudioEngine::pauseBackgroundMusic() { backend->pauseBackgroundMusic(); }
void AudioEngine::resumeBackgroundMusic() { backend->resumeBackgroundMusic(); }
void AudioEngine::stopBackgroundMusic() { backend->stopBackgroundMusic(); }
bool AudioEngine::isBackgroundMusicPlaying() const { return backend->isBackgroundMusicPlaying(); }

void AudioEngine::setBackgroundMusicVolume(float volume) {
    // The clamped value is stored, so setBackend later resends what was actually in effect.
    musicVolume = clampVolume(volume);
    backend->setBackgroundMusicVolume(musicVolume);
}

}  // namespace engine
