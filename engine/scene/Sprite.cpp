/*
 * Builds sprites and turns each into one textured quad when drawn. The successful inits all end in
 * initWithSpriteFrameOrEmpty, and the later picture changes all end in setSpriteFrame, which swaps
 * the retained frame and resizes the content to its rectangle. The frame is therefore the single
 * source for texture, rectangle and size, and is non-null once an init has succeeded. Drawing
 * reads it afresh, adding the flips and the node's displayed colour and opacity.
 */
#include "engine/scene/Sprite.h"

#include <cassert>

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

// Takes over a freshly allocated sprite and runs the given init at once, so the lambdas may
// capture the caller's arguments by reference. A failed init deletes the sprite and yields null.
template <class Init>
Sprite* makeSprite(Sprite* s, Init init) {
    if (init(s)) {
        s->autorelease();
        return s;
    }
    delete s;
    return nullptr;
}

}  // namespace

// The create functions need the protected constructor, hence a local helper
// instead of createInit.
Sprite* Sprite::create() {
    return makeSprite(new Sprite(), [](Sprite* s) { return s->init(); });
}

Sprite* Sprite::create(const std::string& filename) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithFile(filename); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return makeSprite(new Sprite(), [&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite::Sprite() = default;

Sprite::~Sprite() { safeRelease(spriteFrame); }

bool Sprite::init() { return initWithSpriteFrameOrEmpty(nullptr); }

// Every init funnels here without going through the virtual `init`, so that a
// subclass whose `init` calls `initWithFile` does not recurse.
bool Sprite::initWithSpriteFrameOrEmpty(SpriteFrame* frame) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    setSpriteFrame(frame);
    return true;
}

bool Sprite::initWithFile(const std::string& filename) {
    Texture2D* texture = TextureCache::getInstance()->addImage(filename);
    if (!texture) return false;
    return initWithTexture(texture);
}

bool Sprite::initWithTexture(Texture2D* texture) {
    assert(texture && "Sprite::initWithTexture needs a texture");
    if (!texture) return false;
    return initWithTexture(texture, Rect(Vec2::ZERO, texture->getContentSize()));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) {
    assert(texture && "Sprite::initWithTexture needs a texture");
    if (!texture) return false;
    return initWithSpriteFrameOrEmpty(SpriteFrame::createWithTexture(texture, rect));
}

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    assert(frame && "Sprite::initWithSpriteFrame needs a frame");
    if (!frame) return false;
    return initWithSpriteFrameOrEmpty(frame);
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
    // A null becomes an empty frame here, so spriteFrame does not go back to null and the size can
    // be read from the frame.
    if (!frame) frame = SpriteFrame::create();
    assignRetained(spriteFrame, frame);
    setContentSize(frame->getRect().size);
}

Texture2D* Sprite::getTexture() const { return spriteFrame ? spriteFrame->getTexture() : nullptr; }

void Sprite::setTexture(Texture2D* texture) {
    // Skips only when this texture is already shown whole; a sprite showing part of it still gets
    // a new frame. A match with a non-null texture also proves spriteFrame is set before it is
    // dereferenced.
    if (texture == getTexture() && texture &&
        spriteFrame->getRect() == Rect(Vec2::ZERO, texture->getContentSize())) {
        return;
    }
    setSpriteFrame(texture ? SpriteFrame::createWithTexture(texture) : nullptr);
}

void Sprite::setTexture(const std::string& filename) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(filename)) setTexture(texture);
}

void Sprite::setTextureRect(const Rect& rect) {
    // A frame may be shared with other sprites; changing it in place would move theirs.
    Texture2D* texture = getTexture();
    SpriteFrame* frame = SpriteFrame::create();
    frame->setTexture(texture);
    frame->setRect(rect);
    setSpriteFrame(frame);
}

const Rect& Sprite::getTextureRect() const { return spriteFrame->getRect(); }

void Sprite::draw(Renderer* renderer, const AffineTransform& nodeToWorld) {
    Texture2D* texture = getTexture();
    if (!renderer || !texture) return;
    const Rect& rect = spriteFrame->getRect();
    if (rect.size.width <= 0.0f || rect.size.height <= 0.0f) return;
    float tw = float(texture->getPixelsWide());
    float th = float(texture->getPixelsHigh());
    // Pixel edges become texture fractions: a rectangle from x 64 to 96 in a texture 256 pixels
    // wide gives u0 0.25 and u1 0.375. Flipping swaps them and leaves the corners in place.
    float u0 = rect.getMinX() / tw;
    float u1 = rect.getMaxX() / tw;
    // v = 0 is the picture's first (top) row.
    float vTop = rect.getMinY() / th;
    float vBottom = rect.getMaxY() / th;
    if (flippedX) std::swap(u0, u1);
    if (flippedY) std::swap(vTop, vBottom);

    uint8_t opacity = getDisplayedOpacity();
    const Color3B& tint = getDisplayedColor();
    // The tint is scaled by opacity to match premultiplied blending: red 200 at opacity 128 gives
    // 25600 / 255 = 100. The products are computed as int, so they do not overflow a byte.
    Color4B color(uint8_t(tint.r * opacity / 255), uint8_t(tint.g * opacity / 255), uint8_t(tint.b * opacity / 255),
                  opacity);
    float w = rect.size.width;
    float h = rect.size.height;
    TexturedQuad quad;
    // Node space has y up while v grows downwards, so the bottom corners take vBottom.
    quad.bl = {nodeToWorld.apply(Vec2{0.0f, 0.0f}), color, Vec2{u0, vBottom}};
    quad.br = {nodeToWorld.apply(Vec2{w, 0.0f}), color, Vec2{u1, vBottom}};
    quad.tl = {nodeToWorld.apply(Vec2{0.0f, h}), color, Vec2{u0, vTop}};
    quad.tr = {nodeToWorld.apply(Vec2{w, h}), color, Vec2{u1, vTop}};
    renderer->drawQuad(texture, quad, blendFunc);
}

}  // namespace engine
