#pragma once

#include <functional>

#include "engine/scene/Node.h"

namespace engine {

/// Something a `Menu` can press: a node with an enabled flag, a selected
/// (finger-down) state and a tap callback. Its touch area is its content
/// rectangle in its own space. The anchor is the middle.
class MenuItem : public Node {
public:
    using Callback = std::function<void(Ref* sender)>;

    static MenuItem* create(const Callback& callback = nullptr);
    bool init() override;
    virtual bool initWithCallback(const Callback& callback);

    /// Replaces the tap callback (an empty one disables the report, not the item).
    void setCallback(const Callback& callback) { this->callback = callback; }
    /// Runs the callback (a copy, with the item retained for the call) when enabled.
    virtual void activate();
    virtual void selected();
    virtual void unselected();
    bool isSelected() const { return selectedState; }
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }
    /// The touch area in the parent's (the menu's) space.
    Rect rect() const { return getBoundingBox(); }

protected:
    MenuItem();

private:
    Callback callback;
    bool enabled = true;
    bool selectedState = false;
};

}  // namespace engine
