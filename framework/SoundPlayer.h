#pragma once

#include <string>

#include "framework/SingleTon.h"

/// The game's sounds on the engine's audio: one-shot and looping effects and
/// one background music at a time.
class SoundPlayer : public SingleTon<SoundPlayer> {
public:
    /// Plays `path` once.
    void playEffect(const std::string& path);
    /// Plays `path` looping → an id for `stopEffectLoop`, or −1 when it cannot play.
    int playEffectLoop(const std::string& path);
    /// Stops a looping effect; −1 and stale ids do nothing.
    void stopEffectLoop(int id);
    /// Starts `path` looping unless it is the music started last (which keeps playing).
    void playBackGroundMusic(const std::string& path);
    void pauseBackGroundMusic();
    void resumeBackGroundMusic();
    void stopBackGroundMusic();
    /// Reads the effect volume "game_sound" (default 1.0) and the music volume
    /// "game_music" (default 0.8) from the settings store.
    void initVolume();

    const std::string& getLastMusic() const { return lastMusic; }

private:
    std::string lastMusic;
};
