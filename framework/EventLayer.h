#pragma once

#include <functional>

#include "engine/scene/ColorLayer.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

/// A full-screen colour layer, (0, 0, 0, 125), that takes and swallows every
/// touch while it is shown (it and its ancestors visible, at any opacity, even
/// 0) and touch-enabled. There is no hit test: it covers the screen, and its
/// own children, being in front of it, still get their touches first.
class EventLayer : public engine::ColorLayer {
public:
    using TouchCallback = std::function<void(EventLayer* layer, int tag, engine::Touch* touch)>;

    static constexpr engine::Color4B kColor{0, 0, 0, 125};

    /// An auto-released layer the size of the window, or null.
    static EventLayer* create();
    EventLayer() = default;
    ~EventLayer() override;
    bool init() override;

    /// Switches the touch swallowing on or off (on from the start). Turning it
    /// off drops the touches it holds.
    void setTouchEnable(bool enable);
    bool isTouchEnable() const;

    void onEnter() override;

    /// Called when a touch the layer took ends (not when it is cancelled); may be empty.
    TouchCallback endedCallback;


private:
    engine::EventListenerTouchOneByOne* listener = nullptr;  // retained
};
