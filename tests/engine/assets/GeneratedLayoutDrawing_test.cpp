// The generated layouts drawn by the engine: every button a screen looks up shows its picture where the
// layout puts it. This catches a layout and the reader disagreeing about positions, anchors or the y axis.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/GLFixture.h"

namespace {

namespace fs = std::filesystem;

class GeneratedLayoutDrawing : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        const char* env = std::getenv("CUPCAKE_ASSETS");
        root = fs::absolute(env && *env ? env : CUPCAKE_ASSET_DIR).lexically_normal().string();
        ASSERT_TRUE(fs::exists(root + "/CONTRACT.txt"))
            << "no generated assets in " << root << ": build the assets target";
        engine::FileUtils::destroyInstance();
        engine::FileUtils::getInstance()->setSearchPaths({root + "/"});
        gl = std::make_unique<testing_support::GLHarness>();
        ASSERT_TRUE(gl->ok()) << "no headless GL context";
    }
    void TearDown() override {
        gl.reset();
        engine::FileUtils::destroyInstance();
        EngineFixture::TearDown();
    }

    /// Layout file → the widget names the generator put in it.
    std::map<std::string, std::vector<std::string>> widgetNames() const {
        std::map<std::string, std::vector<std::string>> names;
        std::ifstream in(root + "/CONTRACT.txt");
        for (std::string line; std::getline(in, line);) {
            std::stringstream ss(line);
            std::string kind, file, name;
            std::getline(ss, kind, '\t');
            std::getline(ss, file, '\t');
            std::getline(ss, name, '\t');
            if (kind == "widget") names[file].push_back(name);
        }
        return names;
    }

    std::string root;
    std::unique_ptr<testing_support::GLHarness> gl;
};

// Whether the widget and all its ancestors are visible.
bool shown(engine::Node* node) {
    for (; node; node = node->getParent()) {
        if (!node->isVisible()) return false;
    }
    return true;
}

TEST_F(GeneratedLayoutDrawing, EveryVisibleButtonIsDrawnWhereItsLayoutPutsIt) {
    const auto layouts = widgetNames();
    ASSERT_EQ(layouts.size(), 13u);
    // Set CUPCAKE_LAYOUT_SHOTS to a folder to keep what the engine drew, for looking at.
    const char* shots = std::getenv("CUPCAKE_LAYOUT_SHOTS");
    int buttons = 0;
    for (const auto& [file, names] : layouts) {
        SCOPED_TRACE(file);
        engine::ui::Widget* layout = engine::ui::LayoutReader::widgetFromJsonFile(file);
        ASSERT_NE(layout, nullptr);
        const testing_support::Pixels pixels = gl->renderNodePixels(layout, 640, 960);
        ASSERT_FALSE(pixels.empty());
        if (shots && *shots) {
            std::string name = fs::path(file).stem().string() + ".png";
            engine::Image* image = new engine::Image();
            if (image->initWithRawData(pixels.rgba.data(), pixels.rgba.size(), 640, 960)) {
                image->saveToFile((fs::path(shots) / name).string(), false);
            }
            image->release();
        }
        for (const std::string& n : names) {
            auto* button = dynamic_cast<engine::ui::Button*>(engine::ui::Helper::seekWidgetByName(layout, n));
            if (!button || !shown(button)) continue;
            // Its rectangle, in rows from the top (the design's y runs up), must be largely drawn: most
            // buttons are solid, the more-games frame keeps a window for its icon.
            const engine::Size size = button->getContentSize();
            const engine::Vec2 low = button->convertToWorldSpace(engine::Vec2(0, 0));
            const engine::Vec2 high = button->convertToWorldSpace(engine::Vec2(size.width, size.height));
            int drawn = 0;
            int area = 0;
            for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
                for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
                    if (x < 0 || x >= 640 || y < 0 || y >= 960) continue;
                    ++area;
                    if (pixels.at(x, 959 - y).a > 200) ++drawn;
                }
            }
            ASSERT_GT(area, 0) << n << " lies outside the screen";
            EXPECT_GT(drawn, area * 3 / 10) << n << " at " << low.x << ", " << low.y;
            ++buttons;
        }
    }
    EXPECT_GT(buttons, 40);
    step();
}

}  // namespace
