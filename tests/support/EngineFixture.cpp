/*
 * Drives the engine's director frame by frame at a fixed step. The touch, back key and tilt
 * helpers queue one event on the dispatcher and then run a frame, so the event has been delivered
 * when they return; tap and drag are chains of these. The director is looked up on each call, and
 * it is destroyed around each test together with the notification centre.
 */
#include "tests/support/EngineFixture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"

namespace testing_support {

void EngineFixture::SetUp() {
    engine::Director::destroyInstance();
    engine::NotificationCenter::destroyInstance();
    engine::Director::getInstance()->setAnimationInterval(kStep);
}

void EngineFixture::TearDown() {
    engine::Director::destroyInstance();
    engine::NotificationCenter::destroyInstance();
    // The pictures a case loaded would otherwise be in the cache the next case counts.
    engine::TextureCache::getInstance()->removeAllTextures();
}

engine::Director* EngineFixture::director() const { return engine::Director::getInstance(); }

engine::EventDispatcher* EngineFixture::dispatcher() const { return director()->getEventDispatcher(); }

void EngineFixture::step(int frames) {
    for (int i = 0; i < frames; ++i) director()->mainLoop(kStep);
}

// Rounds instead of cutting off: 0.1 s divided by the float step comes out just below 6, and a
// plain cast would run 5 frames.
void EngineFixture::advance(double seconds) { step(static_cast<int>(std::lround(seconds / kStep))); }

void EngineFixture::runScene(engine::Scene* scene) {
    director()->replaceScene(scene);
    step();
}

void EngineFixture::touchDown(int id, float x, float y) {
    dispatcher()->queueTouchBegan(id, {x, y});
    step();
}

void EngineFixture::touchMove(int id, float x, float y) {
    dispatcher()->queueTouchMoved(id, {x, y});
    step();
}

void EngineFixture::touchUp(int id, float x, float y) {
    dispatcher()->queueTouchEnded(id, {x, y});
    step();
}

void EngineFixture::touchCancel(int id) {
    dispatcher()->queueTouchCancelled(id);
    step();
}

void EngineFixture::tap(float x, float y) {
    touchDown(0, x, y);
    touchUp(0, x, y);
}

void EngineFixture::drag(engine::Vec2 from, engine::Vec2 to, double seconds) {
    touchDown(0, from.x, from.y);
    // At least one move, so a drag of 0 s still passes through its end point. For 0.05 s there are
    // 3 moves, and 5 frames with the down and the up.
    const int moves = std::max(1, static_cast<int>(std::lround(seconds / kStep)));
    for (int i = 1; i <= moves; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(moves);
        const engine::Vec2 p = from + (to - from) * t;
        touchMove(0, p.x, p.y);
    }
    touchUp(0, to.x, to.y);
}

void EngineFixture::pressBack() {
    dispatcher()->queueBackKey();
    step();
}

void EngineFixture::tilt(double x) {
    dispatcher()->queueAcceleration(x, 0.0, -1.0);
    step();
}

}  // namespace testing_support
