/*
 * Passes the engine's sound calls to a real device and to a recording backend that logs them.
 * Commands run on the log first and the device second, and wherever a result is returned it is the
 * device's.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/RecordingBackend.h"

namespace hosts {

/// The window's sound device with every call also written as a log line, as
/// the headless host writes them ("audio: playEffect sound/x.mp3 …"): a script
/// played in the window checks its sounds by the same expectations.
class LoggedAudio : public engine::AudioBackend {
public:
    // The device must not be null: it is dereferenced without a check. Inside the initializer
    // `std::move(device)` names the parameter, which hides the member.
    explicit LoggedAudio(std::unique_ptr<engine::AudioBackend> device) : device(std::move(device)) {}

    // Written out rather than sent through `both`, which returns nothing: the caller needs the
    // device's result, and the log's own is dropped.
    bool playEffect(int id, const engine::EffectDef& def) override {
        log.playEffect(id, def);
        return device->playEffect(id, def);
    }
    void stopEffect(int id) override { both([&](engine::AudioBackend& b) { b.stopEffect(id); }); }
    void stopAllEffects() override { both([](engine::AudioBackend& b) { b.stopAllEffects(); }); }
    void pauseAllEffects() override { both([](engine::AudioBackend& b) { b.pauseAllEffects(); }); }
    void resumeAllEffects() override { both([](engine::AudioBackend& b) { b.resumeAllEffects(); }); }
    void setEffectsVolume(float volume) override { both([&](engine::AudioBackend& b) { b.setEffectsVolume(volume); }); }
    bool playBackgroundMusic(const std::string& path, bool loop) override {
        log.playBackgroundMusic(path, loop);
        return device->playBackgroundMusic(path, loop);
    }
    void pauseBackgroundMusic() override { both([](engine::AudioBackend& b) { b.pauseBackgroundMusic(); }); }
    void resumeBackgroundMusic() override { both([](engine::AudioBackend& b) { b.resumeBackgroundMusic(); }); }
    void stopBackgroundMusic() override { both([](engine::AudioBackend& b) { b.stopBackgroundMusic(); }); }
    // A query changes nothing, so it goes to the device alone and leaves no log line.
    bool isBackgroundMusicPlaying() const override { return device->isBackgroundMusicPlaying(); }
    void setBackgroundMusicVolume(float volume) override {
        both([&](engine::AudioBackend& b) { b.setBackgroundMusicVolume(volume); });
    }

private:
    // Takes a generic call because each lambda must run on two objects through their common base.
    template <typename Call>
    void both(Call call) {
        call(log);
        call(*device);
    }

    std::unique_ptr<engine::AudioBackend> device;
    engine::RecordingBackend log;
};

}  // namespace hosts
