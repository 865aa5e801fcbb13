/*
 * Keeps two scenes alive and drawn during a change of scene. Init retains the incoming one and, as
 * outgoing, the director's running one; neither becomes a child, so life cycle, drawing and
 * traversal are forwarded to them by hand. The incoming scene is entered in onEnter, but its
 * enter-finished hook waits for onExit. finish resets both and starts a timer whose callback asks
 * the director to replace the transition with the incoming scene.
 */
#include "engine/scene/TransitionScene.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"

namespace engine {

TransitionScene::TransitionScene() = default;

TransitionScene::~TransitionScene() {
    safeRelease(inScene);
    safeRelease(outScene);
}

TransitionScene* TransitionScene::create(float d, Scene* incoming) {
    auto* t = new TransitionScene();
    if (t->initWithDuration(d, incoming)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionScene::initWithDuration(float d, Scene* incoming) {
    // A running scene is refused because onEnter would enter it a second time.
    if (!incoming || incoming->isRunning()) return false;
    if (!Scene::init()) return false;
    duration = d;
    assignRetained(inScene, incoming);
    Scene* running = Director::getInstance()->getRunningScene();
    if (running && running != incoming) {
        assignRetained(outScene, running);
    } else {
        // Nothing is showing yet: fade from an empty scene.
        Scene* empty = Scene::create();
        assignRetained(outScene, empty);
        // Entered by hand, so that the exit calls forwarded to the outgoing scene later have a
        // matching enter.
        outScene->onEnter();
    }
    return true;
}

void TransitionScene::onEnter() {
    Scene::onEnter();
    getEventDispatcher()->setEnabled(false);
    if (outScene) outScene->onExitTransitionDidStart();
    inScene->onEnter();
}

void TransitionScene::onExit() {
    Scene::onExit();
    getEventDispatcher()->setEnabled(true);
    if (outScene) outScene->onExit();
    inScene->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
    Scene::cleanup();
    if (outScene) outScene->cleanup();
}

void TransitionScene::hideOutShowIn() {
    inScene->setVisible(true);
    if (outScene) outScene->setVisible(false);
}

void TransitionScene::finish() {
    for (Scene* s : {inScene, outScene}) {
        if (!s) continue;
        s->setPosition(Vec2::ZERO);
        s->setScale(1.0f);
        s->setRotation(0.0f);
    }
    inScene->setVisible(true);
    if (outScene) outScene->setVisible(false);
    schedule([this](float dt) { setNewScene(dt); }, 0.0f, kSetNewSceneKey);
}

void TransitionScene::setNewScene(float) {
    // An interval of 0 repeats every frame, so the timer is dropped first to make the request only
    // once.
    unschedule(kSetNewSceneKey);
    Director::getInstance()->replaceScene(inScene);
}

void TransitionScene::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (outScene) outScene->visit(renderer, parentToWorld);
    inScene->visit(renderer, parentToWorld);
    Scene::visit(renderer, parentToWorld);
}

void TransitionScene::forEachInDrawOrder(const std::function<void(Node*)>& fn) {
    if (outScene) outScene->forEachInDrawOrder(fn);
    inScene->forEachInDrawOrder(fn);
    Scene::forEachInDrawOrder(fn);
}

}  // namespace engine
