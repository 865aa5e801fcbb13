#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "tests/support/GLFixture.h"

using namespace engine;

namespace {

// A square frame shown in the middle of a 200 × 100 drawable, as a window
// letterboxes it. The design is twice as wide as the frame, so the no-border
// viewport overhangs the frame on both sides: that part must stay in the bars' colour.
TEST(RendererScreenArea, DrawsTheFrameInsideItsAreaAndLeavesTheBarsClear) {
    Director::destroyInstance();
    {
        testing_support::GLHarness gl(200, 100);
        ASSERT_TRUE(gl.ok());
        GLView* view = GLView::create("area");
        view->setFrameSize(100.0f, 100.0f);
        view->setDesignResolutionSize(200.0f, 100.0f, ResolutionPolicy::NO_BORDER);
        Director::getInstance()->setOpenGLView(view);
        gl.renderer()->setScreenArea(Rect(50.0f, 0.0f, 100.0f, 100.0f));

        Scene* scene = Scene::create();
        ColorLayer* red = ColorLayer::create(Color4B(255, 0, 0, 255), 400.0f, 200.0f);
        red->setPosition(-100.0f, -50.0f);
        scene->addChild(red);
        Director::getInstance()->runWithScene(scene);
        Director::getInstance()->mainLoop(1.0f / 60.0f);

        int w = 0;
        int h = 0;
        std::vector<uint8_t> rgba = gl.renderer()->readTargetPixels(w, h);
        ASSERT_EQ(w, 200);
        ASSERT_EQ(h, 100);
        auto red_at = [&](int x, int y) { return rgba[(static_cast<size_t>(y) * w + x) * 4]; };
        const struct {
            int x;
            int y;
            int expectedRed;
        } probes[] = {{10, 50, 0}, {49, 10, 0}, {50, 50, 255}, {100, 0, 255}, {149, 99, 255}, {150, 50, 0}, {195, 90, 0}};
        for (const auto& p : probes) EXPECT_EQ(red_at(p.x, p.y), p.expectedRed) << p.x << "," << p.y;
    }
    Director::destroyInstance();
}

}  // namespace
