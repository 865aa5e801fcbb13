#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class SpriteFrame;
class Texture2D;
class Touch;
}  // namespace engine

/// A sprite that reports the phases of the touches it takes to four optional
/// callables. A touch is inside when its world location falls in the content
/// rectangle seen through the node transform (transparent pixels count). The
/// listener is made the first time the enter transition finishes, registered
/// again at every enter-finished and taken off (kept) at every exit-start, so
/// touches during a screen's entering fade reach no widget.
class EventSprite : public engine::Sprite {
public:
    using BeganCallback = std::function<bool(EventSprite* sender, int tag, engine::Touch* touch)>;
    using TouchCallback = std::function<void(EventSprite* sender, int tag, engine::Touch* touch)>;

    static EventSprite* create(const std::string& path);
    static EventSprite* createWithTex(engine::Texture2D* texture);
    static EventSprite* createWithSpriteFrame(engine::SpriteFrame* frame);
    static EventSprite* createWithNoCache(const std::string& path);

    EventSprite();
    ~EventSprite() override;

    /// Decodes the file into a texture of the sprite's own (outside the cache).
    bool initWithNoCache(const std::string& path);

    virtual void setEnable(bool enable);
    virtual bool isRequsetMove();
    virtual void savePosition();
    virtual bool isContain(engine::Touch* touch);
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancle(engine::Touch* touch, engine::Event* event);
    /// A new listener calling the four phase handlers (not retained, not registered).
    virtual engine::EventListenerTouchOneByOne* createListner();

    void setSwallowTouches(bool swallow);
    void setLockMove(bool lock) { lockMove = lock; }
    bool isLockMove() const { return lockMove; }
    /// Re-registers the listener with a fixed priority (until the next enter).
    void setTouchProtity(int priority);
    /// The listener's enabled state; false while there is no listener.
    bool isEnable() const;
    void removeListener();
    void reAddListner();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    BeganCallback beganCallback;
    TouchCallback movedCallback;
    TouchCallback endedCallback;
    TouchCallback cancelCallback;

protected:
    engine::EventListenerTouchOneByOne* listener = nullptr;
    bool swallow = false;
    bool enabled = true;
    bool lockMove = false;
};

/// The create convention for the widget kinds: `init(sprite)` initialises the
/// new sprite's picture; an auto-released sprite, or null when it fails.
template <class T, class Init>
T* createEventSprite(Init init) {
    T* sprite = new T();
    if (init(sprite)) {
        sprite->autorelease();
        return sprite;
    }
    delete sprite;
    return nullptr;
}
