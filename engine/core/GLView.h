#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/math/Rect.h"
#include "engine/math/Size.h"
#include "engine/math/Vec2.h"

namespace engine {

enum class ResolutionPolicy { NO_BORDER, SHOW_ALL, EXACT_FIT };

/// The view the game draws into: the device frame in pixels and the design
/// resolution that maps design points onto it. The hosts set the frame size;
/// the GL context itself belongs to the renderer.
class GLView : public Ref {
public:
    static GLView* create(const std::string& title);

    const std::string& getTitle() const { return title; }
    void setFrameSize(float width, float height);
    const Size& getFrameSize() const { return frameSize; }
    /// No border: the design is scaled by the larger ratio and centred, so the
    /// visible part of the design is `getVisibleSize()` from `getVisibleOrigin()`.
    void setDesignResolutionSize(float width, float height, ResolutionPolicy policy);
    const Size& getDesignResolutionSize() const { return designSize; }
    ResolutionPolicy getResolutionPolicy() const { return policy; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    /// Pixels per design point along x and y.
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    /// The design area's viewport in frame pixels (origin lower-left; may exceed the frame).
    Rect getViewportRect() const;
    /// A frame pixel (origin top-left, y down, as windows report it) to design points.
    Vec2 framePointToDesign(Vec2 framePixel) const;

    GLView() = default;
    bool init(const std::string& title);

private:
    void updateScale();

    std::string title;
    Size frameSize{640.0f, 960.0f};
    Size designSize{640.0f, 960.0f};
    ResolutionPolicy policy = ResolutionPolicy::NO_BORDER;
    float scaleX = 1.0f;
    float scaleY = 1.0f;
};

}  // namespace engine
