#pragma once

#include <string>
#include <vector>

#include "engine/armature/ArmatureDataManager.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

/// A small skeleton at 30 frames per second (half a frame per 1/60 s step):
///
///   body (40 × 20 picture at the origin)
///   ├── face (z −1, 8 × 8)
///   └── arm (x 30, z 1; displays: 10 × 10 picture, empty)
///       └── hand (x 10, 4 × 4)
///   btn (root, at (0, 40), 6 × 6)
///
/// Movements: "wave" (12 frames, loops, keys arm and btn's scale ×2),
/// "once" (6 frames, plays once, body rises 12), "blink" (12 frames, loops,
/// keys only body), "swap" (12 frames, arm shows display 1 at frame 0 and 0 at 6),
/// "blend" (8 frames, durationTo 4, body at +20 x), "fade" (12 frames, once, body's opacity 0 → 255).
inline const char* kHeroJson = R"({
  "version": 1, "frameRate": 30,
  "armatures": [{"name": "hero", "bones": [
    {"name": "body", "parent": null, "displays": [{"type": "image", "image": "parts/body.png"}]},
    {"name": "face", "parent": "body", "z": -1, "displays": [{"type": "image", "image": "parts/face.png"}]},
    {"name": "arm", "parent": "body", "x": 30, "z": 1,
     "displays": [{"type": "image", "image": "parts/arm.png", "anchor": [0, 0.5]}, {"type": "empty"}]},
    {"name": "hand", "parent": "arm", "x": 10, "displays": [{"type": "image", "image": "parts/hand.png"}]},
    {"name": "btn", "parent": null, "y": 40, "displays": [{"type": "image", "image": "parts/btn.png"}]}
  ]}],
  "animations": [{"armature": "hero", "movements": [
    {"name": "wave", "duration": 12, "loop": true, "bones": [
      {"name": "arm", "frames": [{"frame": 0}, {"frame": 6, "rotation": 90}, {"frame": 12}]},
      {"name": "btn", "frames": [{"frame": 0, "scaleX": 2, "scaleY": 2}]}]},
    {"name": "once", "duration": 6, "loop": false, "bones": [
      {"name": "body", "frames": [{"frame": 0}, {"frame": 6, "y": 12}]}]},
    {"name": "blink", "duration": 12, "bones": [
      {"name": "body", "frames": [{"frame": 0, "opacity": 255}, {"frame": 12, "opacity": 255}]}]},
    {"name": "swap", "duration": 12, "bones": [
      {"name": "arm", "frames": [{"frame": 0, "displayIndex": 1}, {"frame": 6, "displayIndex": 0}, {"frame": 12}]}]},
    {"name": "blend", "duration": 8, "loop": false, "durationTo": 4, "bones": [
      {"name": "body", "frames": [{"frame": 0, "x": 20}]}]},
    {"name": "fade", "duration": 12, "loop": false, "bones": [
      {"name": "body", "frames": [{"frame": 0, "opacity": 0}, {"frame": 12, "opacity": 255}]}]}
  ]}]
})";

/// A headless engine with the hero armature registered from a temporary folder.
class ArmatureFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::ArmatureDataManager::destroyInstance();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({folder.path()});
        writePng("parts/body.png", 40, 20);
        writePng("parts/face.png", 8, 8);
        writePng("parts/arm.png", 10, 10);
        writePng("parts/hand.png", 4, 4);
        writePng("parts/btn.png", 6, 6);
        folder.write("hero.ExportJson", kHeroJson);
        ASSERT_TRUE(engine::ArmatureDataManager::getInstance()->addArmatureFileInfo("hero.ExportJson"));
    }
    void TearDown() override {
        engine::ArmatureDataManager::destroyInstance();
        EngineFixture::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    /// A w × h PNG of one colour (opaque white unless given) under the folder.
    void writePng(const std::string& name, int w, int h, engine::Color4B colour = {255, 255, 255, 255}) {
        std::vector<uint8_t> rgba(size_t(w * h) * 4);
        for (size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = colour.r;
            rgba[i + 1] = colour.g;
            rgba[i + 2] = colour.b;
            rgba[i + 3] = colour.a;
        }
        std::string full = folder / name;
        engine::FileUtils::getInstance()->createDirectory(full.substr(0, full.rfind('/')));
        engine::Image* image = new engine::Image();
        EXPECT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), w, h));
        EXPECT_TRUE(image->saveToFile(full, false));
        image->release();
    }

    TempFolder folder;
};

}  // namespace testing_support
