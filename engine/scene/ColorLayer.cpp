/*
 * Draws a rectangle of the node's content size in one colour. The colour passed in is split
 * between the node's colour and opacity, and draw() joins the displayed values again, so later
 * colour or opacity changes show without another init.
 */
#include "engine/scene/ColorLayer.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

ColorLayer::ColorLayer() = default;

ColorLayer* ColorLayer::create() { return createInit<ColorLayer>(); }

ColorLayer* ColorLayer::create(const Color4B& color) {
    ColorLayer* layer = new ColorLayer();
    if (layer->initWithColor(color)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

ColorLayer* ColorLayer::create(const Color4B& color, float width, float height) {
    ColorLayer* layer = new ColorLayer();
    if (layer->initWithColor(color, width, height)) {
        layer->autorelease();
        return layer;
    }
    delete layer;
    return nullptr;
}

bool ColorLayer::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

// The window size is read once, here; the layer does not follow later changes to it.
bool ColorLayer::initWithColor(const Color4B& color) {
    Size win = Director::getInstance()->getWinSize();
    return initWithColor(color, win.width, win.height);
}

bool ColorLayer::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setContentSize(Size(width, height));
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    return true;
}

void ColorLayer::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    if (!renderer) return;
    const Size& size = getContentSize();
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    // Displayed opacity scales each colour channel, rounding down: 200 at opacity 128 becomes
    // 25600 / 255 = 100.
    uint8_t opacity = getDisplayedOpacity();
    const Color3B& c = getDisplayedColor();
    // The renderer works in premultiplied colours.
    Color4B color(uint8_t(c.r * opacity / 255), uint8_t(c.g * opacity / 255), uint8_t(c.b * opacity / 255), opacity);
    TexturedVertex v[4] = {{nodeToWorld.apply(Vec2{0.0f, 0.0f}), color, Vec2{}},
                           {nodeToWorld.apply(Vec2{size.width, 0.0f}), color, Vec2{}},
                           {nodeToWorld.apply(Vec2{0.0f, size.height}), color, Vec2{}},
                           {nodeToWorld.apply(Vec2{size.width, size.height}), color, Vec2{}}};
    // The two triangles share the diagonal from bottom-right (1) to top-left (2), and both run
    // counter-clockwise in node space.
    static const uint16_t kIndices[6] = {0, 1, 2, 2, 1, 3};
    renderer->drawTriangles(nullptr, v, 4, kIndices, 6, BlendFunc::ALPHA_PREMULTIPLIED);
}

}  // namespace engine
