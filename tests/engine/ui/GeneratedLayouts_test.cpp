/*
 * Loads every generated layout found under the directory named by an environment variable, shows
 * each for one frame and expects an empty log. Without such layouts the test is skipped, not
 * failed.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

/// The asset generator's layouts load cleanly: no log line, every picture found.
class GeneratedLayouts : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        // The base is torn down first; dropping the two singletons afterwards keeps this test's
        // textures and search path from reaching later tests.
        EngineFixture::TearDown();
        TextureCache::destroyInstance();
        FileUtils::destroyInstance();
    }
};

TEST_F(GeneratedLayouts, LoadWithoutALogLine) {
    const char* assets = std::getenv("CUPCAKE_ASSETS");
    std::vector<std::string> layouts;
    // The null check must come first, as a std::string cannot be built from a null pointer.
    if (assets && std::filesystem::is_directory(std::string(assets) + "/trellisUi")) {
        for (const auto& e : std::filesystem::directory_iterator(std::string(assets) + "/trellisUi")) {
            // Paths stay relative to the asset root, which becomes the search path below.
            if (e.path().extension() == ".json") layouts.push_back("trellisUi/" + e.path().filename().string());
        }
    }
    if (layouts.empty()) GTEST_SKIP() << "no generated layouts under $CUPCAKE_ASSETS/trellisUi (run assetgen first)";
    FileUtils::destroyInstance();
    FileUtils::getInstance()->setSearchPaths({std::string(assets) + "/"});
    Scene* scene = Scene::create();
    runScene(scene);
    for (const std::string& path : layouts) {
        ui::Widget* root = ui::LayoutReader::widgetFromJsonFile(path);
        ASSERT_NE(root, nullptr) << path;
        scene->addChild(root);
        step();
        root->removeFromParent();
    }
    // The streamed message is evaluated only on failure, so front() is not called on an empty log.
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();
}
