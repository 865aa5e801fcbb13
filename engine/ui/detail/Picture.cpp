#include "engine/ui/detail/Picture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

namespace engine::ui::detail {

namespace {

// The loader runs on the engine thread only; one slot is enough.
std::string& contextFile() {
    static std::string file;
    return file;
}

std::string describe(const std::string& widgetName) {
    std::string where = "widget \"" + widgetName + "\"";
    if (!contextFile().empty()) where += " in " + contextFile();
    return where;
}

}  // namespace

LoadContext::LoadContext(const std::string& file) : previous(contextFile()) { contextFile() = file; }

LoadContext::~LoadContext() { contextFile() = previous; }

const std::string& LoadContext::currentFile() { return contextFile(); }

Node* loadPicture(const std::string& path, const std::string& widgetName) {
    if (path.empty() || !FileUtils::getInstance()->isFileExist(path)) {
        log("ui: missing picture \"%s\" (%s)", path.c_str(), describe(widgetName).c_str());
        return nullptr;
    }
    // A file that does not decode is reported by the texture cache itself.
    Sprite* sprite = Sprite::create(path);
    if (!sprite) return nullptr;
    sprite->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    return sprite;
}

Size pictureSize(const Node* picture) {
    if (!picture) return Size::ZERO;
    // A revealed bar shows part of its texture; its picture size is the whole texture.
    if (auto* sprite = dynamic_cast<const Sprite*>(picture)) {
        if (Texture2D* texture = sprite->getTexture()) return texture->getContentSize();
    }
    return picture->getContentSize();
}

void fitPicture(Node* picture, const Size& size, float zoom) {
    if (!picture) return;
    Size own = pictureSize(picture);
    float sx = own.width > 0.0f ? size.width / own.width : 1.0f;
    float sy = own.height > 0.0f ? size.height / own.height : 1.0f;
    picture->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    picture->setPosition(size.width * 0.5f, size.height * 0.5f);
    picture->setScale(sx * zoom, sy * zoom);
}

void revealPicture(Node* picture, const Size& size, float fraction, bool fromRight) {
    if (!picture) return;
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    Size own = pictureSize(picture);
    float sx = own.width > 0.0f ? size.width / own.width : 1.0f;
    float sy = own.height > 0.0f ? size.height / own.height : 1.0f;
    picture->setAnchorPoint(fromRight ? Vec2(1.0f, 0.5f) : Vec2(0.0f, 0.5f));
    picture->setPosition(fromRight ? size.width : 0.0f, size.height * 0.5f);
    auto* sprite = dynamic_cast<Sprite*>(picture);
    if (!sprite) {
        picture->setScale(sx * fraction, sy);
        return;
    }
    // Texture rectangles are in pixels with the origin at the top-left.
    float shown = own.width * fraction;
    sprite->setTextureRect(Rect(fromRight ? own.width - shown : 0.0f, 0.0f, shown, own.height));
    sprite->setScale(sx, sy);
}

}  // namespace engine::ui::detail
