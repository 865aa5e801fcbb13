/*
 * Finds out how opaque a node looks near a point by drawing it into a tiny transparent texture and
 * reading one pixel back. The node is moved for the drawing and then put back, so callers can pass
 * one that is live in the scene.
 */
#include "game/widgets/detail/AlphaProbe.h"

#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"

using namespace engine;

namespace widgets_detail {

uint8_t probeTopLeftAlpha(Node* node, const Vec2& point) {
    if (!node) return 0;
    const Size& size = node->getContentSize();
    // Also keeps the anchor division below from dividing by zero.
    if (size.width <= 0.0f || size.height <= 0.0f) return 0;

    RenderTexture* target = RenderTexture::create(kProbeSize, kProbeSize, Texture2D::PixelFormat::RGBA8888);
    if (!target) return 0;

    const Vec2 anchor = node->getAnchorPoint();
    const Vec2 position = node->getPosition();
    // The anchor is the spot of the node that lands on its position. For a 100 × 50 node and point
    // (25, 40) it becomes (0.25, 0.8), which puts that point at the texture's centre.
    node->setAnchorPoint(Vec2(point.x / size.width, point.y / size.height));
    node->setPosition(kProbeSize * 0.5f, kProbeSize * 0.5f);
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    node->visit();
    target->end();
    // Visiting only queues draw commands; they must be executed before the pixels are read.
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->render();
    node->setPosition(position);
    node->setAnchorPoint(anchor);

    Image* image = target->newImage(true);
    if (!image) return 0;
    // Byte 3 is the alpha of the first RGBA pixel.
    uint8_t alpha = image->getDataLen() >= 4 ? image->getData()[3] : 0;
    image->release();
    return alpha;
}

}  // namespace widgets_detail
