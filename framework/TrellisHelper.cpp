/*
 * Loads sprites with textures of their own, parses coordinate pairs and hit-tests nodes, in static
 * functions that share no state.
 */
#include "framework/TrellisHelper.h"

#include <cstdlib>

#include "engine/image/Image.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"

using namespace engine;

Sprite* TrellisHelper::spriteCreateWithNoCache(const std::string& path) {
    Image* image = new Image();
    Sprite* sprite = nullptr;
    if (image->initWithImageFile(path)) {
        if (Texture2D* texture = Texture2D::createWithImage(image)) sprite = Sprite::createWithTexture(texture);
    }
    image->release();
    return sprite;
}

Vec2 TrellisHelper::stringToPoint(const std::string& text, const std::string& separator) {
    float values[2] = {0.0f, 0.0f};
    size_t start = 0;
    // "12,34" with "," reads "12" up to index 2, then "34" from index 3. In "12," the second part
    // is empty and strtof gives 0. An empty separator makes the whole text the first number.
    for (int i = 0; i < 2 && start <= text.size(); ++i) {
        size_t end = separator.empty() ? std::string::npos : text.find(separator, start);
        std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        values[i] = std::strtof(part.c_str(), nullptr);
        if (end == std::string::npos) break;
        start = end + separator.size();
    }
    return Vec2(values[0], values[1]);
}

bool TrellisHelper::isPointInNode(const Node* node, const Vec2& worldPoint) {
    if (!node) return false;
    // Moving the point into node space lets a plain rectangle test work for rotated or scaled
    // nodes too.
    Vec2 local = node->convertToNodeSpace(worldPoint);
    const Size& size = node->getContentSize();
    return Rect(0.0f, 0.0f, size.width, size.height).containsPoint(local);
}
