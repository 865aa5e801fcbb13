#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "tests/engine/io/TempFolder.h"
#include "tests/support/EngineFixture.h"

namespace testing_support {

/// The headless engine with a running scene and a folder of generated
/// pictures on the search path: "pics/button.png" 100 × 50, "pics/pressed.png"
/// 100 × 50, "pics/box.png" 40 × 40, "pics/mark.png" 20 × 20, "pics/bar.png"
/// 200 × 20, "pics/panel.png" 10 × 10.
class UiFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({pictures.path() + "/"});
        pictures.write("trellisUi/.keep", "");
        writePicture("pics/button.png", 100, 50);
        writePicture("pics/pressed.png", 100, 50);
        writePicture("pics/box.png", 40, 40);
        writePicture("pics/mark.png", 20, 20);
        writePicture("pics/bar.png", 200, 20);
        writePicture("pics/panel.png", 10, 10);
        // The default font of texts and titles, as the asset generator installs it.
        std::filesystem::copy_file("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                   pictures / "trellisUi/DejaVuSans.ttf");
        scene = engine::Scene::create();
        runScene(scene);
    }

    void TearDown() override {
        EngineFixture::TearDown();
        engine::TextureCache::destroyInstance();
        engine::FileUtils::destroyInstance();
    }

    void writePicture(const std::string& name, int w, int h) {
        std::vector<uint8_t> rgba(static_cast<size_t>(w * h * 4), 200);
        engine::Image* image = new engine::Image();
        ASSERT_TRUE(image->initWithRawData(rgba.data(), rgba.size(), w, h));
        pictures.write(name, "");
        ASSERT_TRUE(image->saveToFile(pictures / name, false));
        image->release();
    }

    /// Writes layout text under the picture folder and returns its relative name.
    std::string writeLayout(const std::string& name, const std::string& text) {
        pictures.write(name, text);
        return name;
    }

    TempFolder pictures;
    engine::Scene* scene = nullptr;
};

}  // namespace testing_support
