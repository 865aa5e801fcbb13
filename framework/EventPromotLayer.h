#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace engine {
class EventListenerTouchOneByOne;
}

/// An invisible idle prompt: its callback runs after every idle interval in
/// which no finger is down on the screen. The interval is the one given to
/// `setTime` (5.0 s unless set) when the prompt enters the stage and after a
/// cancelled touch, and 5.0 s after a finished touch; while a finger is down
/// the clock stops. Of all prompts on stage only the one that entered last
/// fires, so a screen silences the prompts below it by adding its own.
///
/// It watches touches with a scene-graph listener that claims every touch but
/// never swallows it: the prompt hears the whole touch (began to ended or
/// cancelled) while everything behind it still gets the touch as if the
/// prompt were not there. Touches that a node in front of it swallows do not
/// reach it and count as idle time.
class EventPromotLayer : public engine::Layer {
public:
    static constexpr float kDefaultTime = 5.0f;

    static EventPromotLayer* create();
    EventPromotLayer() = default;
    ~EventPromotLayer() override;
    bool init() override;

    /// The idle callback; may be empty. It may remove the prompt.
    void setCallbakc(const std::function<void()>& callback);
    /// The interval on entry and after a cancelled touch, in seconds (> 0).
    /// Set while on stage with no finger down, it re-arms the prompt at once.
    void setTime(float seconds);
    float getTime() const { return time; }
    /// The interval now counting, or 0 while a finger is down or off stage.
    float getArmedInterval() const { return armed; }
    /// True while this is the prompt that fires (the last one to enter the stage).
    bool isFrontPrompt() const;

    void onEnter() override;
    void onExit() override;

private:
    void arm(float seconds);
    void disarm();
    void fire();
    void touchFinished(bool cancelled);
    /// The prompts on stage, oldest first.
    static std::vector<EventPromotLayer*>& onStage();

    std::function<void()> callback;
    engine::EventListenerTouchOneByOne* listener = nullptr;  // retained
    float time = kDefaultTime;
    float armed = 0.0f;
    int fingersDown = 0;
};
