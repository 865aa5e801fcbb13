/*
 * Fits a design size into the frame and keeps the result in one process-wide state that the point,
 * rectangle and getter methods read. Setup has to run before positions are computed, since a point
 * already handed out does not follow a later change; until then the offset is zero and points come
 * back unchanged.
 */
#include "framework/RWVisibleRect.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/scene/Node.h"

namespace namespaceRW {

namespace {
struct State {
    engine::Size design{640.0f, 960.0f};
    engine::Size realDesign{640.0f, 960.0f};
    engine::Vec2 offset;
    float scale = 1.0f;
};
// Built on first call, so it is ready even for a caller that runs during static initialisation.
State& state() {
    static State s;
    return s;
}
}  // namespace

void RWVisibleRect::setupVisibleRect(const engine::Size& frame, const engine::Size& design) {
    State& s = state();
    // A zero or negative side would break the divisions below; the previous mapping stays in
    // force.
    if (design.width <= 0.0f || design.height <= 0.0f || frame.width <= 0.0f || frame.height <= 0.0f) return;
    s.design = design;
    double sx = static_cast<double>(frame.width) / design.width;
    double sy = static_cast<double>(frame.height) / design.height;
    s.scale = static_cast<float>(std::min(sx, sy));
    // frame / scale, computed from the exact ratio so that a fitted side comes
    // out as the design size itself (720 × 960 for a 768 × 1024 frame, not 719.99994).
    if (sx <= sy) {
        s.realDesign = engine::Size(design.width, static_cast<float>(frame.height / sx));
    } else {
        s.realDesign = engine::Size(static_cast<float>(frame.width / sy), design.height);
    }
    // The cast drops the fraction before halving, so offsets are whole points: 640 against 720
    // gives 40.
    int dx = std::abs(static_cast<int>(design.width - s.realDesign.width)) / 2;
    int dy = std::abs(static_cast<int>(design.height - s.realDesign.height)) / 2;
    s.offset = engine::Vec2(static_cast<float>(dx), static_cast<float>(dy));
    // Without a view the mapping is still stored, so the getters and point methods work.
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) {
        view->setDesignResolutionSize(s.realDesign.width, s.realDesign.height, engine::ResolutionPolicy::NO_BORDER);
    }
}

void RWVisibleRect::reset() { state() = State(); }

engine::Vec2 RWVisibleRect::getRealPoint(float x, float y, bool top, bool bottom, bool left, bool right) {
    const engine::Vec2& o = state().offset;
    engine::Vec2 p(x + o.x, y + o.y);
    if (top) {
        p.y += o.y;
    } else if (bottom) {
        p.y -= o.y;
    }
    // With an x offset of 40, x = 600 becomes 600 for left, 640 for neither and 680 for right.
    if (left) {
        p.x -= o.x;
    } else if (right) {
        p.x += o.x;
    }
    return p;
}

void RWVisibleRect::setPosition(engine::Node* node, float x, float y, bool top, bool bottom, bool left, bool right) {
    if (node) node->setPosition(getRealPoint(x, y, top, bottom, left, right));
}

engine::Vec2 RWVisibleRect::getCenterOfScene() { return getRealPoint(320.0f, 480.0f); }

// Only the origin shifts; w and h stay in design points.
engine::Rect RWVisibleRect::getRealRect(float x, float y, float w, float h) {
    const engine::Vec2& o = state().offset;
    return engine::Rect(x + o.x, y + o.y, w, h);
}

engine::Size RWVisibleRect::getDesignSize() { return state().design; }
engine::Size RWVisibleRect::getRealDesignSize() { return state().realDesign; }
float RWVisibleRect::getRealDesignScale() { return state().scale; }
engine::Vec2 RWVisibleRect::getOffset() { return state().offset; }

}  // namespace namespaceRW
