#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "tests/game/steps/StepFixture.h"

namespace step_testing {

/// The cooking-step fixture with what the pan and pouring tests look at.
class PanPourFixture : public steps_test::StepFixture {
protected:
    /// From now on the game finds the generated assets except `missing` (paths under the asset folder);
    /// a later call replaces the earlier set.
    void hideAssets(const std::set<std::string>& missing) {
        std::filesystem::remove_all(std::filesystem::path(writable) / "assets");
        engine::TextureCache::getInstance()->removeAllTextures();
        useAssetsWithout(missing);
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
};

}  // namespace step_testing

namespace step_tests {

/// Makes `folder` a copy of the generated assets (links to their files) without
/// the files named in `skipped`, and makes it the only search path.
inline void useAssetsWithout(const std::string& folder, const std::set<std::string>& skipped) {
    namespace fs = std::filesystem;
    const fs::path from(CUPCAKE_ASSET_DIR);
    const fs::path to(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), from);
        if (skipped.count(relative.generic_string())) continue;
        fs::create_directories((to / relative).parent_path());
        fs::create_symlink(entry.path(), to / relative);
    }
    engine::FileUtils::getInstance()->setSearchPaths({to.string()});
}

}  // namespace step_tests
