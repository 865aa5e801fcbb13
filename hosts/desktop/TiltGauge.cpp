/*
 * Draws a tilt reading as a bar and a dot growing from a centre mark, using one DrawNode kept for
 * the gauge's lifetime. Each draw rebuilds the shapes, makes the whole default framebuffer the
 * target, visits the node and restores the previous target.
 */
#include "hosts/desktop/TiltGauge.h"

#include <algorithm>

#include "engine/math/AffineTransform.h"
#include "engine/render/GLContext.h"
#include "engine/render/Renderer.h"
#include "engine/scene/DrawNode.h"

namespace hosts {

namespace {
constexpr float kWidth = 140.0f;
constexpr float kHeight = 18.0f;
constexpr float kMargin = 10.0f;
}  // namespace

TiltGauge::TiltGauge() {
    node = engine::DrawNode::create();
    // Paired with the release in the destructor, which keeps the raw pointer valid in between.
    node->retain();
}

TiltGauge::~TiltGauge() { node->release(); }

void TiltGauge::draw(engine::Renderer* renderer, int width, int height, float x) {
    if (!renderer || !renderer->getContext() || width <= 0 || height <= 0) return;
    x = std::clamp(x, -1.0f, 1.0f);
    const engine::Vec2 origin{kMargin, kMargin};
    const float mid = origin.x + kWidth / 2.0f;
    node->clear();
    node->drawSolidRect(origin, origin + engine::Vec2{kWidth, kHeight}, engine::Color4F{0.3f, 0.3f, 0.3f, 0.75f});
    node->drawSolidRect({mid - 1.0f, origin.y}, {mid + 1.0f, origin.y + kHeight},
                        engine::Color4F{1.0f, 1.0f, 1.0f, 0.6f});
    // The centre is 10 + 70 = 80, so x = 1 ends at 147, 3 short of the bar's edge; x = -0.5 ends
    // at 46.5, left of the centre, hence the min and max below.
    const float end = mid + x * (kWidth / 2.0f - 3.0f);
    node->drawSolidRect({std::min(mid, end), origin.y + 4.0f}, {std::max(mid, end), origin.y + kHeight - 4.0f},
                        engine::Color4F{1.0f, 0.85f, 0.2f, 0.9f});
    node->drawDot({end, origin.y + kHeight / 2.0f}, kHeight / 2.0f - 2.0f, engine::Color4F{1.0f, 1.0f, 1.0f, 1.0f});

    engine::Renderer::TargetDefinition screen;
    screen.framebuffer = renderer->getContext()->getDefaultFramebuffer();
    screen.pixelWidth = width;
    screen.pixelHeight = height;
    screen.viewport = engine::Rect(0.0f, 0.0f, float(width), float(height));
    // Equal to the pixel size, so one drawing unit is one pixel.
    screen.designSize = engine::Size(float(width), float(height));
    screen.hasStencil = renderer->getContext()->hasStencil();
    renderer->pushTarget(screen);
    node->visit(renderer, engine::AffineTransform::IDENTITY);
    // Must precede popTarget, while the screen is still the target.
    renderer->flush();
    renderer->popTarget();
}

}  // namespace hosts
