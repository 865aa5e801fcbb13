#pragma once

#include <filesystem>
#include <set>
#include <string>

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
