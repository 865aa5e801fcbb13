/*
 * Drives each frame through input, tasks, scheduler, scene swap and drawing, and manages the life
 * of the scenes. A scene change is only recorded in `nextScene`; mainLoop() performs it after the
 * scheduler has run, so game code is not cut off from its scene in the middle of an update. The
 * director keeps one reference each to the running scene, the pending scene and the view, and
 * destroyInstance() gives them back before the services go.
 */
#include "engine/core/Director.h"

#include <cstdlib>

#include "engine/actions/ActionManager.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/EngineThread.h"
#include "engine/core/GLView.h"
#include "engine/core/Scheduler.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"

namespace engine {

namespace {
Director* instance = nullptr;
bool destroying = false;
}  // namespace

Director* Director::getInstance() {
    if (!instance) instance = new Director();
    return instance;
}

Director* Director::getInstanceIfAlive() { return destroying ? nullptr : instance; }

void Director::destroyInstance() {
    if (!instance) return;
    Director* d = instance;
    // Scenes die first, while the managers they unregister from still exist.
    if (d->runningScene) {
        Scene* s = d->runningScene;
        d->runningScene = nullptr;
        s->onExitTransitionDidStart();
        s->onExit();
        s->cleanup();
        s->release();
    }
    safeRelease(d->nextScene);
    // A pending scene was not entered by the director, so it needs a release but no exit calls.
    d->nextScene = nullptr;
    safeRelease(d->glView);
    d->glView = nullptr;
    // Objects waiting in the pool may also use the director's services, so they go before it does.
    AutoreleasePool::getInstance().clear();
    // `instance` stays set during the delete, so a getInstance() call from a destructor doesn't
    // build a second director, while getInstanceIfAlive() already returns null.
    destroying = true;
    delete d;
    instance = nullptr;
    destroying = false;
    discardEngineThreadTasks();
}

Director::Director()
    : scheduler(std::make_unique<Scheduler>()),
      actionManager(std::make_unique<ActionManager>()),
      eventDispatcher(std::make_unique<EventDispatcher>()) {
    static uint64_t serials = 0;
    // Counting starts at 1, which leaves 0 free to mean that no director has been seen.
    serial = ++serials;
    ActionManager* am = actionManager.get();
    scheduler->scheduleUpdate(am, Scheduler::kPrioritySystem, false, [am](float dt) { am->update(dt); });
}

// Defined here because the header only forward-declares the types its unique_ptr members must
// delete.
Director::~Director() = default;

void Director::mainLoop(float dt) {
    // While stopped, queued engine-thread tasks wait and the frame count and game time stand
    // still, so a queued task can't be what restarts the animation.
    if (!animating) {
        AutoreleasePool::getInstance().clear();
        return;
    }
    eventDispatcher->deliverQueuedInput();
    drainEngineThreadTasks();
    scheduler->update(dt);
    if (nextScene) swapScenes();
    if (renderer && runningScene) renderer->drawFrame(runningScene);
    AutoreleasePool::getInstance().clear();
    ++totalFrames;
    gameTime += dt;
}

void Director::runWithScene(Scene* scene) {
    if (!scene) return;
    replaceScene(scene);
}

void Director::replaceScene(Scene* scene) {
    // Of several calls before the swap the last one wins; asking again for the pending scene
    // changes nothing.
    if (!scene || scene == nextScene) return;
    assignRetained(nextScene, scene);
}

void Director::swapScenes() {
    Scene* incoming = nextScene;
    // Cleared before any scene callback runs, so a replaceScene() made from one of them is kept
    // for the next frame.
    nextScene = nullptr;
    Scene* outgoing = runningScene;
    bool outgoingIsTransition = dynamic_cast<TransitionScene*>(outgoing) != nullptr;
    bool incomingIsTransition = dynamic_cast<TransitionScene*>(incoming) != nullptr;

    // A transition coming in takes over the outgoing scene's exit; a transition
    // going out hands over its incoming scene, already entered.
    if (outgoing && !incomingIsTransition) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        outgoing->cleanup();
    }
    runningScene = incoming;  // the reference taken by replaceScene moves here
    if (outgoing) outgoing->release();
    if (!outgoingIsTransition) {
        runningScene->onEnter();
        runningScene->onEnterTransitionDidFinish();
    }
}

void Director::setOpenGLView(GLView* view) { assignRetained(glView, view); }

Size Director::getWinSize() const {
    return glView ? glView->getDesignResolutionSize() : Size(640.0f, 960.0f);
}

Size Director::getVisibleSize() const { return glView ? glView->getVisibleSize() : getWinSize(); }

Vec2 Director::getVisibleOrigin() const { return glView ? glView->getVisibleOrigin() : Vec2{}; }

void Director::end() {
    if (endHook) {
        // The hook runs from a local copy, so it may replace the end hook or destroy the director
        // while it is running.
        std::function<void()> hook = endHook;
        hook();
        return;
    }
    std::exit(0);
}

TextureCache* Director::getTextureCache() const { return TextureCache::getInstance(); }

}  // namespace engine
