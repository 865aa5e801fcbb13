/*
 * Builds auto-released frames that pair a retained texture with a rectangle. The texture factories
 * end in one overload that constructs, initialises and autoreleases, so a caller that keeps a
 * frame must retain it. The texture reference changes through `setTexture` and is dropped in the
 * destructor.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

SpriteFrame* SpriteFrame::create() { return createInit<SpriteFrame>(); }

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* tex) {
    if (!tex) return nullptr;
    return createWithTexture(tex, Rect(Vec2::ZERO, tex->getContentSize()));
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* tex, const Rect& r) {
    if (!tex) return nullptr;
    auto* f = new SpriteFrame();
    f->initWithTexture(tex, r);
    f->autorelease();
    return f;
}

SpriteFrame* SpriteFrame::create(const std::string& filename, const Rect& r) {
    Texture2D* tex = TextureCache::getInstance()->addImage(filename);
    return tex ? createWithTexture(tex, r) : nullptr;
}

SpriteFrame::SpriteFrame() = default;

SpriteFrame::~SpriteFrame() { safeRelease(texture); }

// The rectangle is stored as given, without a check against the texture's size; a null texture is
// accepted too.
bool SpriteFrame::initWithTexture(Texture2D* tex, const Rect& r) {
    setTexture(tex);
    rect = r;
    return true;
}

void SpriteFrame::setTexture(Texture2D* tex) { assignRetained(texture, tex); }

SpriteFrame* SpriteFrame::clone() const {
    SpriteFrame* f = create();
    f->setTexture(texture);
    f->setRect(rect);
    return f;
}

}  // namespace engine
