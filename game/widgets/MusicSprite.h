#pragma once

#include <functional>
#include <string>

#include "engine/scene/Node.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Sprite;
class Touch;
}  // namespace engine

/// A horizontal fill bar dragged with one finger: a copy of the picture slides
/// under the picture's own shape (an alpha-threshold clip), its right edge
/// between 0.1 and 0.985 of the width, and each change is reported as a
/// percentage from 0 to 1. The listener swallows and is registered from
/// enter-finished to exit-start.
class MusicSprite : public engine::Node {
public:
    using ValueCallback = std::function<void(int tag, float percent)>;

    static constexpr float kAlphaThreshold = 0.05f;

    /// Null when the picture cannot be loaded.
    static MusicSprite* create(const std::string& path);
    ~MusicSprite() override;
    using engine::Node::init;
    /// False when the picture cannot be loaded.
    virtual bool init(const std::string& path);

    /// Moves the fill's right edge to `x` (a fraction of the width, clamped to
    /// [minimum, maximum]) and reports when the value changed.
    void changePosition(float x);
    /// `p` from 0 (minimum) to 1 (maximum).
    void setCurentPercent(float p);
    /// Enables or disables the listener; before the first enter this has no effect.
    void setEnable(bool enable);

    float getCurrent() const { return current; }
    float getMinimum() const { return minimum; }
    float getMaximum() const { return maximum; }
    engine::Sprite* getFillSprite() const { return fill; }

    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancle(engine::Touch* touch, engine::Event* event);

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    ValueCallback valueCallback;

protected:
    MusicSprite() = default;

    engine::Sprite* fill = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;
    float minimum = 0.1f;
    float maximum = 0.985f;
    float current = 0.985f;
    float width = 0.0f;
    float lastReported = -1.0f;
};
