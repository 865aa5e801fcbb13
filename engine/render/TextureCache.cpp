/*
 * Keeps one shared texture per key in a map. Pictures loaded from a file are keyed by their
 * resolved full path, while pictures added from a decoded image are keyed by the caller's string
 * exactly as given. Lookup and removal by key therefore try the raw string first and the resolved
 * path second. The pointers returned are borrowed: a caller that needs a texture beyond its
 * removal from the cache must retain it.
 */
#include "engine/render/TextureCache.h"

#include <vector>

#include "engine/base/Log.h"
#include "engine/image/Image.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
TextureCache* instance = nullptr;
}

TextureCache* TextureCache::getInstance() {
    if (!instance) instance = new TextureCache();
    return instance;
}

void TextureCache::destroyInstance() {
    delete instance;
    instance = nullptr;
}

// Falls back to the string itself when no file is found, so the result is never empty for a
// non-empty key.
std::string TextureCache::keyFor(const std::string& path) const {
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    return full.empty() ? path : full;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) {
        log("TextureCache: empty picture path");
        return nullptr;
    }
    std::string full = FileUtils::getInstance()->fullPathForFilename(path);
    if (full.empty()) {
        log("TextureCache: picture not found: %s", path.c_str());
        return nullptr;
    }
    // Looked up only after resolving, so different spellings that lead to the same file share one
    // texture.
    if (Texture2D* cached = textures.at(full)) return cached;
    auto* image = new Image();
    bool decoded = image->initWithImageFile(full);
    Texture2D* texture = nullptr;
    if (decoded) {
        texture = new Texture2D();
        if (texture->initWithImage(image)) {
            textures.insert(full, texture);
            // Gives up the creator's reference: 1 after new, 2 once the map holds it, 1 after this
            // release. removeUnusedTextures() relies on that final count.
            texture->release();
        } else {
            delete texture;
            texture = nullptr;
        }
    }
    // A failed decode has already said why in the image's own log line.
    image->release();
    return texture;
}

Texture2D* TextureCache::addImage(Image* image, const std::string& key) {
    if (!image || key.empty()) return nullptr;
    // An existing entry wins, and `image` is then ignored.
    if (Texture2D* cached = textures.at(key)) return cached;
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        delete texture;
        return nullptr;
    }
    textures.insert(key, texture);
    texture->release();
    return texture;
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    if (Texture2D* t = textures.at(key)) return t;
    return textures.at(keyFor(key));
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    // Keys are gathered first because erasing inside the loop would disturb the iteration. It also
    // means `texture` is no longer compared once an erase may have destroyed it.
    std::vector<std::string> keys;
    for (const auto& kv : textures)
        if (kv.second == texture) keys.push_back(kv.first);
    for (const std::string& k : keys) textures.erase(k);
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (textures.erase(key) == 0) textures.erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    std::vector<std::string> keys;
    // A count of 1 means that the map is the only holder.
    for (const auto& kv : textures)
        if (kv.second->getReferenceCount() == 1) keys.push_back(kv.first);
    for (const std::string& k : keys) textures.erase(k);
}

void TextureCache::removeAllTextures() { textures.clear(); }

}  // namespace engine
