/*
 * Makes a button respond to the visible shape of its picture instead of its rectangle. Both the
 * start and the end of a touch are converted to node space and checked by getPixelAt, which draws
 * a throwaway copy of the button with its overlays and reads one alpha value. Touches that pass go
 * on to Button.
 */
#include "game/widgets/TranslantEventBtn.h"

#include "engine/input/Touch.h"
#include "engine/math/Color.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "game/widgets/detail/AlphaProbe.h"

using namespace engine;

TranslantEventBtn* TranslantEventBtn::create(const std::string& path) {
    return createEventSprite<TranslantEventBtn>([&](TranslantEventBtn* s) { return s->initWithFile(path); });
}

TranslantEventBtn* TranslantEventBtn::createWithTex(Texture2D* texture) {
    return createEventSprite<TranslantEventBtn>([&](TranslantEventBtn* s) { return s->initWithTexture(texture); });
}

TranslantEventBtn* TranslantEventBtn::createWithSpriteFrame(SpriteFrame* frame) {
    return createEventSprite<TranslantEventBtn>([&](TranslantEventBtn* s) { return s->initWithSpriteFrame(frame); });
}

TranslantEventBtn* TranslantEventBtn::createWithNoCache(const std::string& path) {
    return createEventSprite<TranslantEventBtn>([&](TranslantEventBtn* s) { return s->initWithNoCache(path); });
}

float TranslantEventBtn::getPixelAt(const Vec2& point) {
    // A copy: the button itself may be tinted, scaled or turned, and has children of its own.
    Sprite* probe = Sprite::createWithSpriteFrame(getSpriteFrame());
    if (!probe) return 0.0f;
    for (Sprite* overlay : overlays) {
        // Overlays are copied too, so the originals keep their parents. Only texture, position and
        // z-order carry over; an overlay's own scale, rotation or tint does not count in the
        // probe.
        Sprite* copy = Sprite::createWithTexture(overlay->getTexture());
        if (!copy) continue;
        copy->setPosition(overlay->getPosition());
        probe->addChild(copy, overlay->getLocalZOrder());
    }
    return static_cast<float>(widgets_detail::probeTopLeftAlpha(probe, point));
}

bool TranslantEventBtn::onTouchBegan(Touch* touch, Event* event) {
    // The rectangle test comes first, so the costly render and pixel read happen only for touches
    // inside it.
    if (!isContain(touch) || !(getPixelAt(convertToNodeSpace(touch->getLocation())) > 0.0f)) return false;
    return Button::onTouchBegan(touch, event);
}

void TranslantEventBtn::onTouchEnded(Touch* touch, Event* event) {
    // Done before the outcome is known, so a cancelled touch loses its tint as well.
    setColor(Color3B::WHITE);
    // Tested again because the finger may have slid onto a transparent part since the touch began.
    if (!isContain(touch) || !(getPixelAt(convertToNodeSpace(touch->getLocation())) > 0.0f)) {
        EventSprite::onTouchCancle(touch, event);
        return;
    }
    Button::onTouchEnded(touch, event);
}
