#pragma once

#include "engine/scene/Layer.h"

namespace engine {

/// A layer filled with one colour (non-premultiplied RGBA; the alpha is the opacity).
class ColorLayer : public Layer {
public:
    ColorLayer();
    static ColorLayer* create();
    static ColorLayer* create(const Color4B& color);
    static ColorLayer* create(const Color4B& color, float width, float height);
    bool init() override;
    virtual bool initWithColor(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color);

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

};

}  // namespace engine
