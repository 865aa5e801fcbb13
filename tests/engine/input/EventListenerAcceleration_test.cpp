/*
 * Checks how accelerometer readings travel from tilt() through the event dispatcher to listeners
 * attached to scene nodes. Each test attaches its listeners with listen(), runs the scene, and
 * then switches the device on. The listeners copy what they get into vectors owned by the test,
 * which are compared afterwards. Two tests add an interval and check which readings are passed on
 * and when.
 */
#include "engine/input/EventListenerAcceleration.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/Acceleration.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class EventAccelerometer : public testing_support::EngineFixture {
protected:
    /// A listener on a new node of the scene that records each reading.
    EventListenerAcceleration* listen(std::vector<Acceleration>* into) {
        Node* n = Node::create();
        scene->addChild(n);
        // The listener holds only the pointer, so the vector must outlive the dispatches that
        // reach it.
        auto* l = EventListenerAcceleration::create([into](Acceleration* a, Event* e) {
            into->push_back(*a);
            // Readings are not claimed: stopping one changes nothing for the others.
            e->stopPropagation();
        });
        dispatcher()->addEventListenerWithSceneGraphPriority(l, n);
        return l;
    }
    void SetUp() override {
        EngineFixture::SetUp();
        scene = Scene::create();
    }
    Scene* scene = nullptr;
};

TEST_F(EventAccelerometer, EveryEnabledListenerGetsEveryReadingWhileTheDeviceIsOn) {
    std::vector<Acceleration> a, b, off;
    listen(&a);
    listen(&b);
    listen(&off)->setEnabled(false);
    runScene(scene);

    tilt(0.25);  // the device is off by default
    dispatcher()->setAccelerometerEnabled(true);
    tilt(-0.5);
    tilt(0.75);
    ASSERT_EQ(a.size(), 2u);
    ASSERT_EQ(b.size(), 2u);
    EXPECT_TRUE(off.empty());
    // The first x is -0.5, not 0.25: a reading sent while the device is off is dropped, not kept
    // for later.
    EXPECT_EQ(a[0].x, -0.5);
    EXPECT_EQ(a[0].z, -1.0);
    EXPECT_EQ(a[1].x, 0.75);
    EXPECT_EQ(b[1].x, 0.75);

    dispatcher()->setAccelerometerEnabled(false);
    tilt(0.1);
    EXPECT_EQ(a.size(), 2u);
}

TEST_F(EventAccelerometer, TheIntervalDeliversTheLatestReadingAtMostOncePerIntervalOfGameTime) {
    std::vector<Acceleration> got;
    listen(&got);
    runScene(scene);
    dispatcher()->setAccelerometerEnabled(true);
    dispatcher()->setAccelerometerInterval(0.1);
    // The host feeds a reading every frame for one second: x is the frame number.
    for (int frame = 0; frame < 60; ++frame) tilt(frame);
    std::vector<double> xs;
    for (const auto& r : got) xs.push_back(r.x);
    // At 60 frames a second, 0.1 s is six frames, so frames 0, 6 and so on up to 54 get through.
    // The first reading has no earlier one to wait for.
    EXPECT_EQ(xs, (std::vector<double>{0, 6, 12, 18, 24, 30, 36, 42, 48, 54}));
    ASSERT_EQ(got.size(), 10u);
    EXPECT_NEAR(got[1].timestamp - got[0].timestamp, 0.1, 1e-5);
}

TEST_F(EventAccelerometer, AReadingThatIsNotYetDueWaitsAndTheNewestWins) {
    std::vector<Acceleration> got;
    listen(&got);
    runScene(scene);
    dispatcher()->setAccelerometerEnabled(true);
    dispatcher()->setAccelerometerInterval(0.1);
    tilt(1.0);
    tilt(2.0);
    tilt(3.0);
    step(10);
    std::vector<double> xs;
    for (const auto& r : got) xs.push_back(r.x);
    // 1.0 goes out at once. 2.0 is held and then replaced by 3.0, which is delivered during the
    // ten steps without another tilt.
    EXPECT_EQ(xs, (std::vector<double>{1.0, 3.0}));
}

TEST_F(EventAccelerometer, ListenersKeepWorkingWhileTheirNodesActionsArePaused) {
    std::vector<Acceleration> got;
    listen(&got);
    runScene(scene);
    dispatcher()->setAccelerometerEnabled(true);
    scene->getChildren().at(0)->pause();
    tilt(0.3);
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
