#include "engine/ui/detail/Picture.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Node.h"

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
    Image* image = Image::createWithImageFile(path);
    if (!image || !image->hasPixels()) {
        log("ui: cannot decode picture \"%s\" (%s)", path.c_str(), describe(widgetName).c_str());
        return nullptr;
    }
    Node* node = Node::create();
    node->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    node->setContentSize(Size(static_cast<float>(image->getWidth()), static_cast<float>(image->getHeight())));
    return node;
}

Size pictureSize(const Node* picture) { return picture ? picture->getContentSize() : Size::ZERO; }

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
    picture->setScale(sx * fraction, sy);
}

}  // namespace engine::ui::detail
