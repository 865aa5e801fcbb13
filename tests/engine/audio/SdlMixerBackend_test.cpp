/*
 * Runs the SDL_mixer backend on real files: a short tone encoded to MP3 on the spot, and a text
 * file that merely has the extension. Most tests call the backend directly and choose the effect
 * ids themselves; one moves it into AudioEngine and lets the facade hand out the ids. The captured
 * log is part of the result, since a failed load must report exactly one line and normal playback
 * none. The last test decodes the generated sounds and is skipped when there are none.
 */
#include "engine/audio/SdlMixerBackend.h"

#include <lame/lame.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/io/FileUtils.h"
#include "tests/support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using engine::EffectDef;
using engine::SdlMixerBackend;

/// Encodes `seconds` of a 440 Hz tone as a mono MP3 file.
bool writeToneMp3(const fs::path& file, float seconds) {
    const int rate = 22050;
    // 0.3 seconds at 22050 Hz gives 6615 samples.
    const int samples = static_cast<int>(seconds * rate);
    std::vector<short> pcm(static_cast<size_t>(samples));
    for (int i = 0; i < samples; ++i) {
        // A peak of 8000 is about a quarter of the 16-bit range, so the tone cannot clip.
        pcm[static_cast<size_t>(i)] = static_cast<short>(8000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate));
    }
    lame_t lame = lame_init();
    if (!lame) return false;
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, rate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, 32);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return false;
    }
    // LAME's worst case for the output size, 1.25 bytes per sample plus 7200: 6615 samples need
    // 8268 + 7200 = 15468 bytes.
    std::vector<unsigned char> mp3(static_cast<size_t>(samples) * 5 / 4 + 7200);
    int bytes = lame_encode_buffer(lame, pcm.data(), pcm.data(), samples, mp3.data(), static_cast<int>(mp3.size()));
    // The encoder holds back its last frames until the flush, which appends them after the bytes
    // already written and gets only the room that is left. A negative count is an error code, so
    // it skips the flush and is caught below.
    if (bytes >= 0) bytes += lame_encode_flush(lame, mp3.data() + bytes, static_cast<int>(mp3.size()) - bytes);
    lame_close(lame);
    if (bytes <= 0) return false;
    // The temporary stream closes at the end of this statement, before the backend opens the file.
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(mp3.data()), bytes);
    return true;
}

class SdlMixerBackendTest : public ::testing::Test {
protected:
    // The driver name must be in the environment before the backend opens its device. The final 0
    // of setenv keeps a driver that is already set.
    void SetUp() override {
        // ctest sets this for every test; a direct run must not reach real speakers either.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        // The process id keeps test processes that run in parallel out of each other's folder.
        folder = fs::temp_directory_path() / ("sdl_mixer_test_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        // The space in the name makes these tests cover paths with spaces too.
        tone = (folder / "tone one.mp3").string();
        ASSERT_TRUE(writeToneMp3(tone, 0.3f));
        broken = (folder / "broken.mp3").string();
        std::ofstream(broken) << "this is not an mp3 file at all, just some text that goes on for a while";
        backend = std::make_unique<SdlMixerBackend>();
    }
    // The facade test has moved the backend away, so the reset may find null and destroyInstance
    // ends that one instead. Dropping FileUtils keeps one test's search paths from reaching the
    // next. The folder goes last, once nothing that played from it is left.
    void TearDown() override {
        backend.reset();
        engine::AudioEngine::destroyInstance();
        engine::FileUtils::destroyInstance();
        fs::remove_all(folder);
    }

    // Sets only path and loop; the other fields keep the defaults of EffectDef.
    EffectDef effect(const std::string& path, bool loop) const {
        EffectDef def;
        def.path = path;
        def.loop = loop;
        return def;
    }

    testing_support::LogCapture log;
    fs::path folder;
    std::string tone;
    std::string broken;
    std::unique_ptr<SdlMixerBackend> backend;
};

TEST_F(SdlMixerBackendTest, OpensTheDummyDeviceAtTheFirstPlayAndPlaysAnMp3) {
    // Creating the backend in SetUp must not open the device; the first play does.
    EXPECT_FALSE(backend->isDeviceOpen());
    ASSERT_TRUE(backend->playEffect(1, effect(tone, true)));
    EXPECT_TRUE(backend->isDeviceOpen());
    EXPECT_TRUE(backend->isEffectPlaying(1));
    // Cached after the first load: a second play of the same file works too.
    EXPECT_TRUE(backend->playEffect(2, effect(tone, false)));
    EXPECT_EQ(log.count("audio:"), 0) << (log.lines().empty() ? "" : log.lines().front());
}

TEST_F(SdlMixerBackendTest, StoppingMinusOneOrAStaleIdDoesNothing) {
    // Both effects loop because the tone lasts only 0.3 seconds: a single run could end by itself
    // and blur what stopEffect did.
    ASSERT_TRUE(backend->playEffect(1, effect(tone, true)));
    ASSERT_TRUE(backend->playEffect(2, effect(tone, true)));
    backend->stopEffect(2);
    EXPECT_FALSE(backend->isEffectPlaying(2));

    backend->stopEffect(-1);
    backend->stopEffect(2);
    backend->stopEffect(99);
    EXPECT_TRUE(backend->isEffectPlaying(1));
    backend->stopAllEffects();
    EXPECT_FALSE(backend->isEffectPlaying(1));
}

TEST_F(SdlMixerBackendTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(backend->isBackgroundMusicPlaying());
    ASSERT_TRUE(backend->playBackgroundMusic(tone, true));
    EXPECT_TRUE(backend->isBackgroundMusicPlaying());
    backend->pauseBackgroundMusic();
    EXPECT_FALSE(backend->isBackgroundMusicPlaying());
    backend->resumeBackgroundMusic();
    EXPECT_TRUE(backend->isBackgroundMusicPlaying());
    backend->setBackgroundMusicVolume(0.5f);
    backend->stopBackgroundMusic();
    EXPECT_FALSE(backend->isBackgroundMusicPlaying());
    EXPECT_EQ(log.count("audio:"), 0);
}

TEST_F(SdlMixerBackendTest, AMissingOrUndecodableFileLogsOneLineAndFails) {
    const std::string missing = (folder / "missing.mp3").string();
    // One path does not exist, the other exists but holds plain text. Both must fail in the same
    // way.
    for (const std::string& path : {missing, broken}) {
        SCOPED_TRACE(path);
        log.clear();
        EXPECT_FALSE(backend->playEffect(1, effect(path, false)));
        EXPECT_EQ(log.count("audio: cannot play " + path), 1);
        // Cleared again so that the total of one line below counts the music call alone.
        log.clear();
        EXPECT_FALSE(backend->playBackgroundMusic(path, true));
        EXPECT_EQ(log.count("audio: cannot play music " + path), 1);
        EXPECT_EQ(log.lines().size(), 1u);
    }
    // A failed load leaves the backend working.
    EXPECT_TRUE(backend->playEffect(3, effect(tone, false)));
}

TEST_F(SdlMixerBackendTest, TheFacadeHandsOutIdsFromTheMixer) {
    auto* audio = engine::AudioEngine::getInstance();
    // The engine now owns the backend and the fixture's pointer is null, so the rest goes through
    // the facade.
    audio->setBackend(std::move(backend));
    int id = audio->playEffect(tone, true, 1.0f, 0.5f, 0.8f);
    EXPECT_GE(id, 0);
    audio->setEffectsVolume(0.4f);
    audio->stopEffect(-1);
    audio->stopEffect(id);
    audio->stopEffect(id);
    EXPECT_EQ(audio->playEffect((folder / "missing.mp3").string()), -1);
    // The one line belongs to the missing file; stopping -1 and stopping the same id twice must
    // log nothing.
    EXPECT_EQ(log.count("audio: cannot play"), 1);
}

TEST_F(SdlMixerBackendTest, AssetNamesResolveThroughTheSearchPaths) {
    engine::FileUtils::getInstance()->setSearchPaths({folder.string()});
    EXPECT_TRUE(backend->playEffect(1, effect("tone one.mp3", false)));
    EXPECT_TRUE(backend->playBackgroundMusic("tone one.mp3", true));
    EXPECT_FALSE(backend->playEffect(2, effect("missing.mp3", false)));
    // The message carries the name as the caller gave it, not a path built from the search folder.
    EXPECT_EQ(log.count("audio: cannot play missing.mp3"), 1);
}

TEST_F(SdlMixerBackendTest, EveryGeneratedSoundDecodes) {
    const char* assets = std::getenv("CUPCAKE_ASSETS");
    fs::path sounds = assets ? fs::path(assets) / "sound" : fs::path();
    std::vector<std::string> files;
    std::error_code error;
    // With the error code, a missing folder gives false instead of throwing, and the test ends in
    // the skip below.
    if (!sounds.empty() && fs::is_directory(sounds, error)) {
        for (const auto& entry : fs::recursive_directory_iterator(sounds, error)) {
            if (entry.path().extension() == ".mp3") files.push_back(entry.path().string());
        }
    }
    if (files.empty()) GTEST_SKIP() << "no generated MP3 under $CUPCAKE_ASSETS/sound (run assetgen first)";
    int id = 1;
    for (const auto& file : files) {
        SCOPED_TRACE(file);
        EXPECT_TRUE(backend->playEffect(id, effect(file, false)));
        // Stopped at once, as only loading and starting matter here, and effects would otherwise
        // pile up over a long list.
        backend->stopEffect(id++);
    }
}

}  // namespace
