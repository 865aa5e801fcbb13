#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "tests/support/GameFixture.h"

namespace step_testing {

/// The game fixture for a cooking screen: the characters registered, and the
/// screen shown as the road shows it (the first switch, without a fade).
class StepFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        for (int n = 1; n <= 3; ++n) {
            const std::string path = "npc" + std::to_string(n) + "/NewAnimation" + std::to_string(n) + ".ExportJson";
            ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo(path));
        }
    }
    void TearDown() override {
        GameFixture::TearDown();
        if (!trimmedAssets.empty()) std::filesystem::remove_all(trimmedAssets);
    }

    /// Wraps the screen, switches to it and lets it enter; null stays null.
    template <class T>
    T* show(T* screen) {
        if (!screen) return nullptr;
        GameControl::getInstance()->setNextScene(MyGameScene::create(screen));
        GameControl::getInstance()->change(false, false);
        step(2);
        return screen;
    }

    /// From now on the game finds the generated assets except `missing` (paths under the asset folder).
    void hideAssets(const std::set<std::string>& missing) {
        namespace fs = std::filesystem;
        std::string pattern = "/tmp/cupcake-assets-XXXXXX";
        trimmedAssets = mkdtemp(pattern.data());
        const fs::path root(CUPCAKE_ASSET_DIR);
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file()) continue;
            const fs::path relative = fs::relative(entry.path(), root);
            if (missing.count(relative.generic_string())) continue;
            const fs::path link = fs::path(trimmedAssets) / relative;
            fs::create_directories(link.parent_path());
            fs::create_symlink(entry.path(), link);
        }
        engine::TextureCache::getInstance()->removeAllTextures();
        engine::FileUtils::getInstance()->setSearchPaths({trimmedAssets});
    }

    /// True when `node` is a sprite drawing the picture at `path`.
    static bool shows(const engine::Node* node, const std::string& path) {
        auto* sprite = dynamic_cast<const engine::Sprite*>(node);
        return sprite && sprite->getTexture() == engine::TextureCache::getInstance()->addImage(path);
    }

    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size& s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width * 0.5f, s.height * 0.5f));
    }

    std::string trimmedAssets;
};

}  // namespace step_testing
