/*
 * Restricts a movable sprite's touches to its visible pixels. After MoveSprite accepts a touch,
 * its location is converted to node space and probed by drawing the sprite itself, and zero alpha
 * turns the touch down.
 */
#include "game/widgets/TranslatnMoveSprite.h"

#include "engine/base/Log.h"
#include "engine/input/Touch.h"
#include "game/widgets/detail/AlphaProbe.h"

using namespace engine;

TranslatnMoveSprite* TranslatnMoveSprite::create(const std::string& path) {
    return createEventSprite<TranslatnMoveSprite>([&](TranslatnMoveSprite* s) { return s->initWithFile(path); });
}

TranslatnMoveSprite* TranslatnMoveSprite::createWithTex(Texture2D* texture) {
    return createEventSprite<TranslatnMoveSprite>([&](TranslatnMoveSprite* s) { return s->initWithTexture(texture); });
}

TranslatnMoveSprite* TranslatnMoveSprite::createWithNocache(const std::string& path) {
    return createEventSprite<TranslatnMoveSprite>([&](TranslatnMoveSprite* s) { return s->initWithNoCache(path); });
}

bool TranslatnMoveSprite::onTouchBegan(Touch* touch, Event* event) {
    if (!MoveSprite::onTouchBegan(touch, event)) return false;
    return getPixelAt(convertToNodeSpace(touch->getLocation())) != 0.0f;
}

float TranslatnMoveSprite::getPixelAt(const Vec2& point) {
    // The live node is drawn, so its scale and children count: at scale 2, three texture pixels
    // cover only 1.5 node points.
    const int alpha = widgets_detail::probeTopLeftAlpha(this, point);
    log("float o== %d", alpha);
    return static_cast<float>(alpha);
}
