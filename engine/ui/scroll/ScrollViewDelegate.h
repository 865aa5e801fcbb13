#pragma once

namespace engine {

class ScrollView;

/// Told about a scroll view's movement. The view does not own its delegate;
/// clear the delegate before destroying it.
class ScrollViewDelegate {
public:
    virtual ~ScrollViewDelegate() = default;
    /// The content offset changed (by a drag, deceleration, an animation or code).
    virtual void scrollViewDidScroll(ScrollView* view) = 0;
};

}  // namespace engine
