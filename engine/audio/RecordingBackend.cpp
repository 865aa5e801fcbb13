/*
 * Stands in for a sound device by turning each operation into a log line, a stored `AudioCall` and
 * a change to the fields that say what would be playing. An operation fills a call from `named`,
 * hands it with its arguments as text to `record`, and then updates that state. No sound ends by
 * itself, so entries leave `effects` only through the two stop calls. The queries read the state
 * and log nothing.
 */
#include "engine/audio/RecordingBackend.h"

#include <cstdio>

#include "engine/base/Log.h"

namespace engine {

namespace {
// `%g` drops trailing zeros, so 1.0f is logged as "1" and 0.5f as "0.5".
std::string number(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// Fields that the caller does not fill keep the `AudioCall` defaults, such as id -1.
AudioCall named(const char* name) {
    AudioCall call;
    call.name = name;
    return call;
}
}  // namespace

void RecordingBackend::record(AudioCall call, const std::string& arguments) {
    // Without arguments no space is added, so the line ends at the name: "audio: stopAllEffects".
    call.line = "audio: " + call.name + (arguments.empty() ? "" : " " + arguments);
    logLine(call.line);
    calls.push_back(std::move(call));
}

bool RecordingBackend::playEffect(int id, const EffectDef& def) {
    AudioCall call = named("playEffect");
    call.path = def.path;
    call.id = id;
    call.loop = def.loop;
    call.pitch = def.pitch;
    call.pan = def.pan;
    call.gain = def.gain;
    record(std::move(call), def.path + " loop=" + (def.loop ? "1" : "0") + " pitch=" + number(def.pitch) +
                                " pan=" + number(def.pan) + " gain=" + number(def.gain) +
                                " id=" + std::to_string(id));
    effects[id] = def;
    return true;
}

void RecordingBackend::stopEffect(int id) {
    AudioCall call = named("stopEffect");
    call.id = id;
    record(std::move(call), "id=" + std::to_string(id));
    // An unknown id changes nothing here, but the call has still been recorded.
    effects.erase(id);
}

void RecordingBackend::stopAllEffects() {
    record(named("stopAllEffects"), "");
    effects.clear();
}

void RecordingBackend::pauseAllEffects() {
    record(named("pauseAllEffects"), "");
    // Only a flag: paused effects stay in the map and still count as playing.
    effectsPaused = true;
}

void RecordingBackend::resumeAllEffects() {
    record(named("resumeAllEffects"), "");
    effectsPaused = false;
}

void RecordingBackend::setEffectsVolume(float volume) {
    AudioCall call = named("setEffectsVolume");
    call.volume = volume;
    record(std::move(call), number(volume));
    effectsVolume = volume;
}

std::string RecordingBackend::getEffectPath(int id) const {
    auto it = effects.find(id);
    return it == effects.end() ? std::string() : it->second.path;
}

bool RecordingBackend::playBackgroundMusic(const std::string& path, bool loop) {
    AudioCall call = named("playBackgroundMusic");
    call.path = path;
    call.loop = loop;
    record(std::move(call), path + " loop=" + (loop ? "1" : "0"));
    musicPath = path;
    musicLoop = loop;
    // New music starts unpaused even when the music before it was paused.
    musicPaused = false;
    return true;
}

void RecordingBackend::pauseBackgroundMusic() {
    record(named("pauseBackgroundMusic"), "");
    musicPaused = true;
}

void RecordingBackend::resumeBackgroundMusic() {
    record(named("resumeBackgroundMusic"), "");
    musicPaused = false;
}

void RecordingBackend::stopBackgroundMusic() {
    record(named("stopBackgroundMusic"), "");
    musicPath.clear();
    musicLoop = false;
    musicPaused = false;
}

// An empty path is the mark for "no music", which is why stopping clears it.
bool RecordingBackend::isBackgroundMusicPlaying() const { return !musicPath.empty() && !musicPaused; }

void RecordingBackend::setBackgroundMusicVolume(float volume) {
    AudioCall call = named("setBackgroundMusicVolume");
    call.volume = volume;
    record(std::move(call), number(volume));
    musicVolume = volume;
}

}  // namespace engine
