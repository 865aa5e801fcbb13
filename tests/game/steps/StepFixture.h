#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/core/Director.h"
#include "engine/io/FileUtils.h"
#include "game/data/Flavor.h"
#include "game/data/addCupPanData.h"
#include "game/data/PageData.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "tests/support/GameFixture.h"

namespace steps_test {

/// Links every asset into `into` except the files named in `skipped` (paths
/// under the asset root), so that a screen can be built without them.
inline void mirrorAssetsWithout(const std::filesystem::path& from, const std::filesystem::path& into,
                                const std::set<std::string>& skipped, const std::string& prefix = "") {
    namespace fs = std::filesystem;
    fs::create_directories(into);
    for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
        const std::string rel = prefix + entry.path().filename().string();
        if (skipped.count(rel)) continue;
        bool holdsASkip = false;
        for (const std::string& s : skipped) holdsASkip |= s.rfind(rel + "/", 0) == 0;
        if (holdsASkip && entry.is_directory()) {
            mirrorAssetsWithout(entry.path(), into / entry.path().filename(), skipped, rel + "/");
        } else {
            fs::create_symlink(entry.path(), into / entry.path().filename());
        }
    }
}

/// A cooking step on the real engine: the characters registered, the records
/// as the road leaves them (six cups of designs 0 to 5, flavour 0), and the
/// screen shown as the game shows it.
class StepFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(registerCharacters());
        Flavor::destroyInstance();
        Flavor::getInstance()->setFlavor(0);
        PageData::clear();
        addCupPanData::clear();
        for (int i = 0; i < addCupPanData::kHoles; ++i) addCupPanData::cupIndex[i] = i;
    }
    void TearDown() override {
        PageData::clear();
        Flavor::destroyInstance();
        GameFixture::TearDown();
    }
    /// Switches to `screen` in a MyGameScene without a fade and lets it enter.
    template <class T>
    T* show(T* screen) {
        return showScreen(screen);
    }
    /// True while a loop of `path` that was started is still playing.
    bool loopPlaying(const std::string& path) const {
        auto* recorder = dynamic_cast<engine::RecordingBackend*>(engine::AudioEngine::getInstance()->getBackend());
        if (!recorder) return false;
        for (const engine::AudioCall& c : recorder->getCalls()) {
            if (c.name == "playEffect" && c.loop && c.path == path && recorder->isEffectPlaying(c.id)) return true;
        }
        return false;
    }
    /// Switches to `other` without a fade and runs until the old screen is gone.
    void leaveFor(BaseStepLayer* other) {
        GameControl::getInstance()->setNextScene(MyGameScene::create(other));
        GameControl::getInstance()->change(false, false);
        step(3);
    }
    void useAssetsWithout(const std::set<std::string>& skipped) {
        const std::filesystem::path mirror = std::filesystem::path(writable) / "assets";
        mirrorAssetsWithout(CUPCAKE_ASSET_DIR, mirror, skipped);
        engine::FileUtils::getInstance()->setSearchPaths({mirror.string()});
    }
};

}  // namespace steps_test
