#pragma once

#include <gtest/gtest.h>

#include "engine/math/Vec2.h"
#include "tests/support/LogCapture.h"

namespace engine {
class Director;
class EventDispatcher;
class Scene;
}  // namespace engine

namespace testing_support {

/// A headless engine for one test: a fresh director without a view or a
/// renderer, stepped by a fixed 1/60 s, and input injected between frames at
/// design points (world coordinates, y up). Each input call queues the input
/// as a host would and runs one frame, whose first step delivers it. The
/// texture cache is emptied when the test ends.
class EngineFixture : public ::testing::Test {
protected:
    static constexpr float kStep = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    engine::Director* director() const;
    engine::EventDispatcher* dispatcher() const;

    /// Runs `frames` frames of 1/60 s.
    void step(int frames = 1);
    /// Runs the whole frames nearest to `seconds`.
    void advance(double seconds);
    /// Makes `scene` the running scene (replacing any other) and runs one frame.
    void runScene(engine::Scene* scene);

    void touchDown(int id, float x, float y);
    void touchMove(int id, float x, float y);
    void touchUp(int id, float x, float y);
    void touchCancel(int id);
    /// Finger 0 down at (x, y) in one frame and up in the next.
    void tap(float x, float y);
    /// Finger 0 down at `from`, moved in a straight line over `seconds` (one
    /// move per frame, the last one at `to`), then up at `to`.
    void drag(engine::Vec2 from, engine::Vec2 to, double seconds);
    /// The back key pressed and released, in one frame.
    void pressBack();
    /// One accelerometer reading with x in g (y 0, z −1: the phone lying flat), in one frame.
    void tilt(double x);

    /// Every log line of the test.
    LogCapture log;
};

}  // namespace testing_support
