/*
 * Checks a switch between single and multi touch that has to act in two places: a static Java
 * method of the GL view and the engine's event dispatcher. Tests press two fingers and look at
 * which touch ids the screen was given, while told keeps the values passed to Java. The Java
 * method exists only after registerGlView(), so each test chooses whether the call finds it.
 */
#include "framework/EventMotionCotrol.h"

#include <gtest/gtest.h>

#include <vector>

#include "android/JavaClassNames.h"
#include "android/jni/JavaMethodRegistry.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;
using android::JavaMethodRegistry;

namespace {

/// A screen that counts the fingers it is given, and a Java GL view that
/// notes what it was told (or no Java method at all).
class EventMotionCotrolTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        JavaMethodRegistry::getInstance().reset();
        Scene* scene = Scene::create();
        Layer* screen = Layer::create();
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [this](Touch* touch, Event*) {
            fingers.push_back(touch->getID());
            return true;
        };
        dispatcher()->addEventListenerWithSceneGraphPriority(listener, screen);
        scene->addChild(screen);
        runScene(scene);
    }
    void TearDown() override {
        // The registered function holds this fixture's address, so it has to go before the fixture
        // does.
        JavaMethodRegistry::getInstance().reset();
        EngineFixture::TearDown();
    }
    void registerGlView() {
        JavaMethodRegistry::getInstance().registerStaticMethod(
            android::java::kGlViewClass, "setMultTouch", "(Z)V", [this](const android::JavaArgs& args) {
                // The signature (Z)V means one boolean and no result, hence the single argument
                // read and the empty value returned.
                told.push_back(std::get<bool>(args.at(0)));
                return android::JavaValue{};
            });
    }
    /// Two fingers down together, then up.
    void twoFingers() {
        fingers.clear();
        touchDown(0, 100.0f, 100.0f);
        // The second finger goes down while the first is still held; one after the other, both
        // would count as single touches.
        touchDown(1, 300.0f, 300.0f);
        touchUp(1, 300.0f, 300.0f);
        touchUp(0, 100.0f, 100.0f);
    }

    std::vector<int> fingers;
    std::vector<bool> told;
};

TEST_F(EventMotionCotrolTest, SwitchesTheJavaViewAndTheEnginesDispatch) {
    registerGlView();
    // Before anything is switched, only the first finger gets through.
    twoFingers();
    EXPECT_EQ(fingers, (std::vector<int>{0}));

    EventMotionCotrol::setMultTouch(true);
    EXPECT_TRUE(dispatcher()->isMultiTouchEnabled());
    twoFingers();
    EXPECT_EQ(fingers, (std::vector<int>{0, 1}));

    EventMotionCotrol::setMultTouch(false);
    EXPECT_FALSE(dispatcher()->isMultiTouchEnabled());
    twoFingers();
    EXPECT_EQ(fingers, (std::vector<int>{0}));
    EXPECT_EQ(told, (std::vector<bool>{true, false}));
}

TEST_F(EventMotionCotrolTest, AMissingJavaMethodIsLoggedAndTheEngineStillSwitches) {
    // No Java method is registered here, so the call to Java fails and must not keep the
    // dispatcher from switching.
    EventMotionCotrol::setMultTouch(true);
    EXPECT_EQ(log.count("setMultTouch (Z)V not found"), 1);
    EXPECT_TRUE(dispatcher()->isMultiTouchEnabled());
    twoFingers();
    EXPECT_EQ(fingers, (std::vector<int>{0, 1}));
}

}  // namespace
