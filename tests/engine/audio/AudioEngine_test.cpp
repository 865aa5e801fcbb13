/*
 * Drives the audio facade and reads the outcome back from three places: the recording backend, the
 * captured log and the facade's own getters. The fixture destroys the engine singleton around each
 * test, so ids, volumes and recorded calls start afresh. Two tests go further and swap the backend
 * through setBackend, one to see the volumes carried over, the other to see a refused effect
 * turned into an id of -1.
 */
#include "engine/audio/AudioEngine.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/RecordingBackend.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::AudioEngine;
using engine::RecordingBackend;

class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Drops an engine that earlier code in the same process may have left behind, so that
        // getInstance builds a new one.
        AudioEngine::destroyInstance();
        audio = AudioEngine::getInstance();
        // The cast gives null if the default backend is of another type. The fatal assertion then
        // keeps the test body from running, so the tests use the pointer without checking it.
        recorder = dynamic_cast<RecordingBackend*>(audio->getBackend());
        ASSERT_NE(recorder, nullptr) << "the recorder is the default backend";
    }
    void TearDown() override { AudioEngine::destroyInstance(); }

    std::vector<std::string> callNames() const {
        std::vector<std::string> names;
        for (const auto& c : recorder->getCalls()) names.push_back(c.name);
        return names;
    }

    // Built with the fixture, so it is already there when SetUp creates the engine.
    testing_support::LogCapture log;
    AudioEngine* audio = nullptr;
    // Borrowed from the engine, which owns its backend. The tests that call setBackend do not use
    // this pointer afterwards.
    RecordingBackend* recorder = nullptr;
};

TEST_F(AudioEngineTest, PlayingAnEffectHandsOutAnIdAndLogsTheCall) {
    int id = audio->playEffect("sound/x.mp3");
    EXPECT_GE(id, 0);
    EXPECT_TRUE(recorder->isEffectPlaying(id));
    // Only the path was passed, so loop=0, pitch=1, pan=0 and gain=1 are the defaults. The id
    // comes from the return value, so the log and the caller must agree on it.
    EXPECT_TRUE(log.contains("audio: playEffect sound/x.mp3 loop=0 pitch=1 pan=0 gain=1 id=" + std::to_string(id)));
}

struct RecordedCase {
    const char* what;
    std::function<void(AudioEngine*)> call;
    // A prefix of the expected line, not all of it: the looping effect's row ends at "id=" because
    // the id is known only at run time.
    const char* line;
};

TEST_F(AudioEngineTest, TheRecorderSeesEveryCallWithItsArguments) {
    // The rows run in order on one engine. The looping effect has to stay first, because the
    // checks after the loop read the first recorded call.
    const RecordedCase cases[] = {
        {"looping effect", [](AudioEngine* a) { a->playEffect("sound/stir.mp3", true, 1.5f, -0.5f, 0.25f); },
         "audio: playEffect sound/stir.mp3 loop=1 pitch=1.5 pan=-0.5 gain=0.25 id="},
        {"stop", [](AudioEngine* a) { a->stopEffect(7); }, "audio: stopEffect id=7"},
        {"stop none", [](AudioEngine* a) { a->stopEffect(-1); }, "audio: stopEffect id=-1"},
        {"stop all", [](AudioEngine* a) { a->stopAllEffects(); }, "audio: stopAllEffects"},
        {"pause all", [](AudioEngine* a) { a->pauseAllEffects(); }, "audio: pauseAllEffects"},
        {"resume all", [](AudioEngine* a) { a->resumeAllEffects(); }, "audio: resumeAllEffects"},
        {"effects volume", [](AudioEngine* a) { a->setEffectsVolume(0.5f); }, "audio: setEffectsVolume 0.5"},
        {"music", [](AudioEngine* a) { a->playBackgroundMusic("sound/add cream.mp3"); },
         "audio: playBackgroundMusic sound/add cream.mp3 loop=1"},
        {"music once", [](AudioEngine* a) { a->playBackgroundMusic("sound/m.mp3", false); },
         "audio: playBackgroundMusic sound/m.mp3 loop=0"},
        {"pause music", [](AudioEngine* a) { a->pauseBackgroundMusic(); }, "audio: pauseBackgroundMusic"},
        {"resume music", [](AudioEngine* a) { a->resumeBackgroundMusic(); }, "audio: resumeBackgroundMusic"},
        {"stop music", [](AudioEngine* a) { a->stopBackgroundMusic(); }, "audio: stopBackgroundMusic"},
        {"music volume", [](AudioEngine* a) { a->setBackgroundMusicVolume(0.8f); },
         "audio: setBackgroundMusicVolume 0.8"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this, the count of one below would include the lines of earlier rows.
        log.clear();
        size_t before = recorder->getCalls().size();
        c.call(audio);
        // Fatal, because the next checks read back(), which needs a recorded call.
        ASSERT_EQ(recorder->getCalls().size(), before + 1);
        EXPECT_EQ(log.count("audio: "), 1);
        // A starts-with test: rfind from position 0 can match only at 0 and otherwise gives npos.
        EXPECT_EQ(recorder->getCalls().back().line.rfind(c.line, 0), 0u) << recorder->getCalls().back().line;
        EXPECT_TRUE(log.contains(recorder->getCalls().back().line));
    }
    const auto& first = recorder->getCalls().front();
    EXPECT_EQ(first.name, "playEffect");
    EXPECT_EQ(first.path, "sound/stir.mp3");
    EXPECT_TRUE(first.loop);
    EXPECT_FLOAT_EQ(first.pitch, 1.5f);
    EXPECT_FLOAT_EQ(first.pan, -0.5f);
    EXPECT_FLOAT_EQ(first.gain, 0.25f);
}

TEST_F(AudioEngineTest, StoppingMinusOneOrAStaleIdDoesNothing) {
    int kept = audio->playEffect("sound/clock.mp3", true);
    int stopped = audio->playEffect("sound/pour.mp3", true);
    audio->stopEffect(stopped);
    ASSERT_FALSE(recorder->isEffectPlaying(stopped));

    // Three ids with nothing to stop: the -1 that a failed play returns, one already stopped, and
    // one far beyond those handed out here.
    audio->stopEffect(-1);
    audio->stopEffect(stopped);
    audio->stopEffect(stopped + 1000);
    EXPECT_TRUE(recorder->isEffectPlaying(kept));
    EXPECT_EQ(recorder->getEffectPath(kept), "sound/clock.mp3");
    EXPECT_EQ(recorder->getPlayingEffectCount(), 1);
}

// One effect is stopped by its id and one by stopAllEffects, since neither way may free the id for
// reuse. Otherwise a caller holding an old id could stop someone else's sound.
TEST_F(AudioEngineTest, EffectIdsAreNeverReused) {
    int a = audio->playEffect("sound/a.mp3");
    audio->stopEffect(a);
    int b = audio->playEffect("sound/a.mp3");
    audio->stopAllEffects();
    int c = audio->playEffect("sound/a.mp3");
    EXPECT_NE(a, b);
    EXPECT_NE(b, c);
    EXPECT_NE(a, c);
    EXPECT_EQ(recorder->getPlayingEffectCount(), 1);
}

TEST_F(AudioEngineTest, MusicPlaysPausesResumesAndStops) {
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->playBackgroundMusic("sound/sunny-advert.mp3");
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    EXPECT_TRUE(recorder->isMusicLooping());
    audio->pauseBackgroundMusic();
    // Paused music counts as not playing, although it can still be resumed.
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    audio->resumeBackgroundMusic();
    EXPECT_TRUE(audio->isBackgroundMusicPlaying());
    audio->stopBackgroundMusic();
    EXPECT_FALSE(audio->isBackgroundMusicPlaying());
    EXPECT_EQ(recorder->getMusicPath(), "");
}

TEST_F(AudioEngineTest, VolumesAreClampedAndCarryOverToANewBackend) {
    audio->setEffectsVolume(1.5f);
    EXPECT_FLOAT_EQ(audio->getEffectsVolume(), 1.0f);
    audio->setEffectsVolume(0.3f);
    // Out of range on the low side: -2 becomes 0, as 1.5 became 1 above.
    audio->setBackgroundMusicVolume(-2.0f);
    EXPECT_FLOAT_EQ(audio->getBackgroundMusicVolume(), 0.0f);

    auto* fresh = dynamic_cast<RecordingBackend*>(audio->setBackend(std::make_unique<RecordingBackend>()));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(audio->getBackend(), fresh);
    // The test never sets a volume on the new backend, so the 0.3 must have come from the engine.
    EXPECT_FLOAT_EQ(fresh->getEffectsVolume(), 0.3f);
    EXPECT_FLOAT_EQ(fresh->getBackgroundMusicVolume(), 0.0f);
}

TEST_F(AudioEngineTest, AFailingBackendYieldsMinusOne) {
    // Overrides only playEffect, so everything else still behaves like the recorder.
    struct Refusing : RecordingBackend {
        bool playEffect(int, const engine::EffectDef&) override { return false; }
    };
    audio->setBackend(std::make_unique<Refusing>());
    EXPECT_EQ(audio->playEffect("sound/missing.mp3"), -1);
}

}  // namespace
