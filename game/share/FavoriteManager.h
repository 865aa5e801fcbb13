#pragma once

#include <string>
#include <vector>

namespace engine {
class Node;
class RenderTexture;
}  // namespace engine

/// The favourites store: framed or shrunk pictures saved as numbered PNG files
/// (three 8-bit channels) in root/<folder>/fav/thumbnail on the external
/// storage, listed and deleted again. Engine thread only. Nothing in the game
/// calls it yet.
class FavoriteManager {
public:
    /// The one instance, made on the first call and kept to the end of the process.
    static FavoriteManager* getInstace();

    /// Renders `layer` through "mask.png" (where its alpha exceeds 0.1) with
    /// "favorite_bg.png" drawn over it, at the mask's size, and saves it. The
    /// layer goes back to its parent (own z order) at scale 1, anchor (0, 0) and
    /// position (0, 0). False when nothing was written; a layer without a parent
    /// is refused and left as it is.
    bool saveToFavorite(engine::Node* layer, const std::string& folder);
    /// Saves the picture of `renderTexture` shrunk by `thumbnailScale`. Its
    /// sprite keeps that scale, anchor (0, 0) and position (0, 0) afterwards.
    bool saveToFavorite(engine::RenderTexture* renderTexture, const std::string& folder);
    /// Appends the saved pictures to `thumbnails`; `pictures` is left as it is.
    void obtainFavoritePaths(std::vector<std::string>& pictures, std::vector<std::string>& thumbnails,
                             const std::string& folder);
    /// Appends to `out` the full path of every regular file of `dir` whose name
    /// ends in ".png" or ".jpg" (case-sensitive), in the file system's order.
    void getFilesPathByDir(const std::string& dir, std::vector<std::string>& out);
    /// Removes a file, or a folder with everything in it.
    bool deleteFile(const std::string& path);

    float thumbnailScale = 0.25f;

private:
    FavoriteManager() = default;
    /// Makes the folders and names a new picture: root/<folder>/fav/thumbnail/<ms>.png,
    /// or "" (and a log line) without a storage root.
    std::string newPicturePath(const std::string& folder);
};
