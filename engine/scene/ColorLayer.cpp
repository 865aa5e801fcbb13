#include "engine/scene/ColorLayer.h"

#include "engine/core/Director.h"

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

// Filled by the renderer's solid-colour pass.
void ColorLayer::draw(Renderer*, const AffineTransform&) {}

}  // namespace engine
