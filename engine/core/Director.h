#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

class ActionManager;
class EventDispatcher;
class GLView;
class Renderer;
class Scene;
class Scheduler;
class TextureCache;

/// Runs the frame loop and owns the engine's per-process services.
class Director {
public:
    static Director* getInstance();
    /// Destroys the director and everything it holds (tests start afresh).
    static void destroyInstance();
    /// The director if it exists and is not being destroyed, else null.
    static Director* getInstanceIfAlive();

    /// One frame, in this order: deliver the host's queued input and the
    /// engine-thread tasks; update the scheduler (per-frame updates, the action
    /// manager first, then timers); swap in a pending scene; draw the running
    /// scene when a renderer is attached; drain the autorelease pool.
    /// While the animation is stopped only the pool is drained.
    void mainLoop(float dt);

    void runWithScene(Scene* scene);
    /// Takes effect at the swap point of the next frame; the director holds
    /// its own reference until then.
    void replaceScene(Scene* scene);
    Scene* getRunningScene() const { return runningScene; }
    Scene* getNextScene() const { return nextScene; }

    void setOpenGLView(GLView* view);
    GLView* getOpenGLView() const { return glView; }
    /// The design size (640 × 960 unless a view says otherwise).
    Size getWinSize() const;
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;

    void setAnimationInterval(double seconds) { animationInterval = seconds; }
    double getAnimationInterval() const { return animationInterval; }
    void stopAnimation() { animating = false; }
    void startAnimation() { animating = true; }
    bool isAnimating() const { return animating; }
    void setDisplayStats(bool on) { displayStats = on; }
    bool isDisplayStats() const { return displayStats; }

    /// Ends the game: calls the end hook (by default the process exits with status 0).
    void end();
    void setEndHook(std::function<void()> hook) { endHook = std::move(hook); }

    /// Attaches the renderer (not owned); null stops drawing.
    void setRenderer(Renderer* r) { renderer = r; }
    Renderer* getRenderer() const { return renderer; }

    Scheduler* getScheduler() const { return scheduler.get(); }
    ActionManager* getActionManager() const { return actionManager.get(); }
    EventDispatcher* getEventDispatcher() const { return eventDispatcher.get(); }
    /// The shared texture cache (`TextureCache::getInstance()`).
    TextureCache* getTextureCache() const;

    /// Frames run so far, and game time in seconds (the sum of the dt given).
    uint64_t getTotalFrames() const { return totalFrames; }
    /// Distinguishes director instances (tests make a new one per case), so that
    /// a service that installed itself on one can tell when it must reinstall.
    uint64_t getSerial() const { return serial; }
    double getGameTime() const { return gameTime; }

private:
    Director();
    ~Director();
    void swapScenes();

    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<ActionManager> actionManager;
    std::unique_ptr<EventDispatcher> eventDispatcher;
    GLView* glView = nullptr;
    Renderer* renderer = nullptr;
    Scene* runningScene = nullptr;
    Scene* nextScene = nullptr;
    double animationInterval = 1.0 / 60.0;
    bool animating = true;
    bool displayStats = false;
    std::function<void()> endHook;
    uint64_t totalFrames = 0;
    uint64_t serial = 0;
    double gameTime = 0.0;
};

}  // namespace engine
