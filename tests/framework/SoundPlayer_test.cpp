/*
 * Checks the sound player by the calls that reach a recording audio backend, so nothing has to be
 * heard. The settings and the audio engine are rebuilt for each test over an empty temporary
 * folder, which means that volumes start from their defaults and call counts from zero.
 */
#include "framework/SoundPlayer.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/io/FileUtils.h"
#include "engine/io/Settings.h"

namespace {

class SoundPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/soundplayer-XXXXXX";
        folder = mkdtemp(pattern);
        engine::FileUtils::getInstance()->setWritablePath(folder);
        // Dropped once the writable path points at the new folder, so the next use builds fresh
        // instances that carry nothing over from earlier tests.
        engine::Settings::destroyInstance();
        engine::AudioEngine::destroyInstance();
        // The cast is unchecked and relies on the engine using the recording backend here. The
        // engine owns the object, so the pointer is good until the engine is destroyed.
        recorder = static_cast<engine::RecordingBackend*>(engine::AudioEngine::getInstance()->getBackend());
    }
    void TearDown() override {
        SoundPlayer::destroyInstance();
        engine::AudioEngine::destroyInstance();
        engine::Settings::destroyInstance();
        std::filesystem::remove_all(folder);
    }
    int callsNamed(const std::string& name) const {
        int n = 0;
        // The comparison adds 1 for a match and 0 otherwise.
        for (const auto& c : recorder->getCalls()) n += c.name == name;
        return n;
    }
    std::string folder;
    engine::RecordingBackend* recorder = nullptr;
};

TEST_F(SoundPlayerTest, TheSameMusicTwiceStartsItOnce) {
    SoundPlayer* player = SoundPlayer::getInstance();
    player->playBackGroundMusic("sound/bg.mp3");
    // Asking for the track that is already playing must not restart it; another path does start.
    player->playBackGroundMusic("sound/bg.mp3");
    EXPECT_EQ(callsNamed("playBackgroundMusic"), 1);
    player->playBackGroundMusic("sound/other.mp3");
    EXPECT_EQ(callsNamed("playBackgroundMusic"), 2);
}

TEST_F(SoundPlayerTest, LoopingEffectsStopByIdAndMinusOneDoesNothing) {
    SoundPlayer* player = SoundPlayer::getInstance();
    int id = player->playEffectLoop("sound/stir.mp3");
    EXPECT_GE(id, 0);
    // -1 stands for no running effect, so it must not reach the backend at all.
    player->stopEffectLoop(-1);
    EXPECT_EQ(callsNamed("stopEffect"), 0);
    player->stopEffectLoop(id);
    EXPECT_EQ(callsNamed("stopEffect"), 1);
}

TEST_F(SoundPlayerTest, VolumesComeFromTheSettingsWithTheirDefaults) {
    // Nothing is stored yet, so effects fall back to 1.0 and music to 0.8.
    SoundPlayer::getInstance()->initVolume();
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 1.0f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.8f);

    engine::Settings::getInstance()->setFloatForKey("game_sound", 0.25f);
    engine::Settings::getInstance()->setFloatForKey("game_music", 0.5f);
    // Stored values take effect when initVolume runs again, not at the moment they are written.
    SoundPlayer::getInstance()->initVolume();
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getEffectsVolume(), 0.25f);
    EXPECT_FLOAT_EQ(engine::AudioEngine::getInstance()->getBackgroundMusicVolume(), 0.5f);
}

}  // namespace
