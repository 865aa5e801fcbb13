/*
 * Checks that a GL context without a window can carry a renderer, and that a context owned by a
 * host can be wrapped for one. The drawing tests follow one order: get a context and have it
 * current, build a Renderer on it, draw a frame, then read the target back as RGBA bytes. The
 * fixture destroys the Director after each test, so the next one starts with a fresh instance.
 */
#include "engine/render/HeadlessGLContext.h"

#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/render/ExternalGLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Scene.h"
#include "tests/support/LogCapture.h"

using namespace engine;

namespace {

class HeadlessGLContextTest : public ::testing::Test {
protected:
    void TearDown() override { Director::destroyInstance(); }
};

TEST_F(HeadlessGLContextTest, ClearsTheScreenAndReadsItBack) {
    auto context = HeadlessGLContext::create(8, 4);
    ASSERT_NE(context, nullptr) << "no EGL surfaceless context";
    EXPECT_EQ(GLContext::getCurrent(), context.get());
    auto renderer = Renderer::create(context.get());
    ASSERT_NE(renderer, nullptr);
    renderer->setClearColor(Color4F(1.0f, 0.0f, 0.0f, 1.0f));
    renderer->drawFrame(nullptr);
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px = renderer->readTargetPixels(w, h);
    ASSERT_EQ(w, 8);
    ASSERT_EQ(h, 4);
    // Four bytes a pixel, so 8 × 4 pixels give 128 bytes and each step lands on the next red byte.
    for (size_t i = 0; i < px.size(); i += 4) {
        EXPECT_EQ(px[i], 255);
        EXPECT_EQ(px[i + 1], 0);
        EXPECT_EQ(px[i + 3], 255);
    }
}

TEST_F(HeadlessGLContextTest, RefusesAnEmptyScreenWithALogLine) {
    testing_support::LogCapture log;
    EXPECT_EQ(HeadlessGLContext::create(0, 10), nullptr);
    EXPECT_EQ(log.count("GL:"), 1);
}

// The desktop host hands over its own context and framebuffer; here the
// headless context's screen plays the window's part.
TEST_F(HeadlessGLContextTest, AnExternalContextDrawsIntoTheHostsFramebuffer) {
    auto headless = HeadlessGLContext::create(4, 4);
    ASSERT_NE(headless, nullptr);
    int hookCalls = 0;
    ExternalGLContext::Definition def;
    // Taking the id from the headless context keeps the test independent of which framebuffer
    // stands in for the screen.
    def.framebuffer = headless->getDefaultFramebuffer();
    def.width = 4;
    def.height = 4;
    // The lambda captures by reference, so headless and hookCalls must outlive external; both are
    // declared before it and therefore destroyed after it.
    def.makeCurrent = [&] {
        ++hookCalls;
        return headless->makeCurrent();
    };
    ExternalGLContext external(def);
    ASSERT_TRUE(external.makeCurrent());
    // The hook makes the headless context current underneath, yet getCurrent must name the
    // wrapper.
    EXPECT_EQ(GLContext::getCurrent(), &external);
    auto renderer = Renderer::create(&external);
    ASSERT_NE(renderer, nullptr);
    Scene* scene = Scene::create();
    ColorLayer* layer = ColorLayer::create(Color4B(0, 255, 0, 255), 4.0f, 4.0f);
    scene->addChild(layer);
    renderer->drawFrame(scene);
    int w = 0;
    int h = 0;
    std::vector<uint8_t> px = renderer->readTargetPixels(w, h);
    ASSERT_EQ(px.size(), 4u * 4u * 4u);
    EXPECT_EQ(px[1], 255);
    EXPECT_EQ(px[3], 255);
    EXPECT_GE(hookCalls, 1);
}

}  // namespace
