#pragma once

#include <string>

#include "engine/base/Map.h"
#include "engine/render/Texture2D.h"

namespace engine {

class Image;

/// Textures shared by path. The cache holds one reference per entry; removing
/// an entry drops only that reference, so a texture that sprites or frames
/// still hold stays alive until they let go.
class TextureCache {
public:
    static TextureCache* getInstance();
    /// Drops the instance and its references (tests start afresh).
    static void destroyInstance();

    /// The texture of a picture file (found through FileUtils), loaded on first
    /// use. Null and one log line when the file is missing or does not decode.
    Texture2D* addImage(const std::string& path);
    /// Adds a texture of an already decoded image under `key` (or returns the one there).
    Texture2D* addImage(Image* image, const std::string& key);
    /// The cached texture for a path or key, or null.
    Texture2D* getTextureForKey(const std::string& key) const;
    /// Drops the cache's reference to `texture` (every key that maps to it).
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    /// Drops every texture that only the cache holds.
    void removeUnusedTextures();
    void removeAllTextures();
    size_t getTextureCount() const { return textures.size(); }

private:
    TextureCache() = default;
    std::string keyFor(const std::string& path) const;

    Map<std::string, Texture2D*> textures;
};

}  // namespace engine
