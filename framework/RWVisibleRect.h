#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {
class Node;
}

namespace namespaceRW {

/// Maps the 640 × 960 design onto any frame: the design is fitted inside the
/// frame (the smaller ratio), the view gets the frame divided by that scale as
/// its no-border design resolution, and design points are shifted by the
/// centring offset, optionally once more towards a screen edge.
class RWVisibleRect {
public:
    /// scale = min(frame w / design w, frame h / design h); real design size =
    /// frame / scale; offset = (|int(design w − real w)| / 2, |int(design h − real h)| / 2)
    /// with integer halving; sets the director's view to the real design size.
    static void setupVisibleRect(const engine::Size& frameSize, const engine::Size& designSize);
    /// Back to the state before any setup: a 640 × 960 design and real design,
    /// no offset, scale 1. The view is left alone.
    static void reset();

    /// (x + offset x, y + offset y), then y + offset y when `top` (else y − offset y
    /// when `bottom`), and x − offset x when `left` (else x + offset x when `right`).
    static engine::Vec2 getRealPoint(float x, float y, bool top = false, bool bottom = false, bool left = false,
                                     bool right = false);
    static void setPosition(engine::Node* node, float x, float y, bool top = false, bool bottom = false,
                            bool left = false, bool right = false);
    /// getRealPoint(320, 480).
    static engine::Vec2 getCenterOfScene();
    /// Origin (x + offset x, y + offset y), size w × h.
    static engine::Rect getRealRect(float x, float y, float w, float h);
    static engine::Size getDesignSize();
    static engine::Size getRealDesignSize();
    /// The fitting scale found by the last setup (1 before any).
    static float getRealDesignScale();
    static engine::Vec2 getOffset();
};

}  // namespace namespaceRW
