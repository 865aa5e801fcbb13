/*
 * Passes sound requests on to AudioEngine and itself remembers only the path of the music started
 * last. Starting music sets that path and stopping clears it, while pausing and resuming leave it
 * alone.
 */
#include "framework/SoundPlayer.h"

#include "engine/audio/AudioEngine.h"
#include "engine/io/Settings.h"

using engine::AudioEngine;

void SoundPlayer::playEffect(const std::string& path) { AudioEngine::getInstance()->playEffect(path, false); }

int SoundPlayer::playEffectLoop(const std::string& path) { return AudioEngine::getInstance()->playEffect(path, true); }

void SoundPlayer::stopEffectLoop(int id) {
    if (id < 0) return;
    AudioEngine::getInstance()->stopEffect(id);
}

void SoundPlayer::playBackGroundMusic(const std::string& path) {
    // Also returns while that music is paused; resumeBackGroundMusic is what continues it.
    if (path == lastMusic) return;
    lastMusic = path;
    AudioEngine::getInstance()->playBackgroundMusic(path, true);
}

void SoundPlayer::pauseBackGroundMusic() { AudioEngine::getInstance()->pauseBackgroundMusic(); }

void SoundPlayer::resumeBackGroundMusic() { AudioEngine::getInstance()->resumeBackgroundMusic(); }

void SoundPlayer::stopBackGroundMusic() {
    // Without this, asking for the same track after a stop would be taken for a repeat and
    // ignored.
    lastMusic.clear();
    AudioEngine::getInstance()->stopBackgroundMusic();
}

void SoundPlayer::initVolume() {
    engine::Settings* settings = engine::Settings::getInstance();
    AudioEngine::getInstance()->setEffectsVolume(settings->getFloatForKey("game_sound", 1.0f));
    AudioEngine::getInstance()->setBackgroundMusicVolume(settings->getFloatForKey("game_music", 0.8f));
}
