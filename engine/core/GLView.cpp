/*
 * Maps design points to frame pixels. A change of frame size, design size or policy goes through
 * updateScale(), and the visible area, viewport and point conversion are computed from the stored
 * scales on request.
 */
#include "engine/core/GLView.h"

#include <algorithm>

namespace engine {

GLView* GLView::create(const std::string& t) { return createInit<GLView>(t); }

bool GLView::init(const std::string& t) {
    title = t;
    updateScale();
    return true;
}

void GLView::setFrameSize(float width, float height) {
    frameSize = Size(width, height);
    updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy p) {
    // The design size is a divisor in updateScale(), so a zero or negative side leaves the
    // previous settings in force.
    if (width <= 0.0f || height <= 0.0f) return;
    designSize = Size(width, height);
    policy = p;
    updateScale();
}

void GLView::updateScale() {
    float sx = frameSize.width / designSize.width;
    float sy = frameSize.height / designSize.height;
    // For a 1280 × 720 frame and a 640 × 960 design the ratios are 2 and 0.75: NO_BORDER uses 2
    // for both axes, SHOW_ALL 0.75, and EXACT_FIT keeps each.
    switch (policy) {
        case ResolutionPolicy::NO_BORDER: scaleX = scaleY = std::max(sx, sy); break;
        case ResolutionPolicy::SHOW_ALL: scaleX = scaleY = std::min(sx, sy); break;
        case ResolutionPolicy::EXACT_FIT:
            scaleX = sx;
            scaleY = sy;
            break;
    }
}

Size GLView::getVisibleSize() const {
    if (policy == ResolutionPolicy::NO_BORDER) {
        return Size(frameSize.width / scaleX, frameSize.height / scaleY);
    }
    return designSize;
}

Vec2 GLView::getVisibleOrigin() const {
    if (policy == ResolutionPolicy::NO_BORDER) {
        // In that NO_BORDER case the visible part is 640 × 360, starting at (0, 300).
        Size visible = getVisibleSize();
        return Vec2((designSize.width - visible.width) / 2.0f, (designSize.height - visible.height) / 2.0f);
    }
    return Vec2{};
}

Rect GLView::getViewportRect() const {
    float w = designSize.width * scaleX;
    float h = designSize.height * scaleY;
    return Rect((frameSize.width - w) / 2.0f, (frameSize.height - h) / 2.0f, w, h);
}

Vec2 GLView::framePointToDesign(Vec2 framePixel) const {
    Rect vp = getViewportRect();
    // Flips y before removing the viewport offset: the top-left pixel of that frame gives yUp 720,
    // and (720 + 600) / 2 is design y 660, the top of the visible part.
    float yUp = frameSize.height - framePixel.y;
    return Vec2((framePixel.x - vp.origin.x) / scaleX, (yUp - vp.origin.y) / scaleY);
}

}  // namespace engine
