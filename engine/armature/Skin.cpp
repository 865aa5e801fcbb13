/*
 * Creates autoreleased skins along one path: both create functions end in createWithSpriteFrame,
 * which initialises an empty sprite and then sets the frame, if there is one.
 */
#include "engine/armature/Skin.h"

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

Skin* Skin::create() { return createWithSpriteFrame(nullptr); }

Skin* Skin::create(const std::string& imagePath) {
    Texture2D* texture = imagePath.empty() ? nullptr : TextureCache::getInstance()->addImage(imagePath);
    Skin* skin = createWithSpriteFrame(texture ? SpriteFrame::createWithTexture(texture) : nullptr);
    // Stored even when no texture was loaded, so the path tells which picture was asked for.
    if (skin) skin->imagePath = imagePath;
    return skin;
}

Skin* Skin::createWithSpriteFrame(SpriteFrame* frame) {
    Skin* skin = new Skin();
    // init() makes an empty sprite; the frame (if any) replaces the empty one.
    if (!skin->init()) {
        delete skin;
        return nullptr;
    }
    if (frame) skin->setSpriteFrame(frame);
    skin->autorelease();
    return skin;
}

}  // namespace engine
