/*
 * Saves pictures as PNG files in a thumbnail folder, and lists or deletes such files. Both ways of
 * saving first obtain a file path, then draw into an off-screen target, run the renderer at once
 * and write the target out. The version for a layer borrows the caller's node: it moves it into a
 * temporary masked tree, draws that and puts the node back under its parent. Listing reads the
 * same folder that saving fills.
 */
#include "game/share/FavoriteManager.h"

#include <dirent.h>

#include <algorithm>
#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/FileUtility.h"

using namespace engine;

namespace {

const char* const kMask = "mask.png";
const char* const kFrame = "favorite_bg.png";
constexpr float kMaskAlphaThreshold = 0.1f;

/// seconds × 1000 + microseconds / 1000, wrapped as signed 32-bit arithmetic wraps.
int32_t wrappedMilliseconds(const WallTime& now) {
    // Done in unsigned arithmetic, where overflow wraps and is well defined. For example,
    // 1700000000 s and 0 µs wrap to 3487918080, which as a signed value is −807049216. File names
    // can therefore start with a minus sign, do not sort by age, and come round again after about
    // 49.7 days.
    const uint32_t seconds = static_cast<uint32_t>(static_cast<uint64_t>(now.seconds));
    const uint32_t millis = static_cast<uint32_t>(static_cast<uint64_t>(now.microseconds / 1000));
    return static_cast<int32_t>(seconds * 1000u + millis);
}

bool hasSuffix(const std::string& name, const char* suffix) {
    const std::string tail(suffix);
    // The length test must come first: for a name shorter than the suffix the subtraction would
    // wrap to a huge offset. The comparison is case-sensitive, so ".PNG" does not match ".png".
    return name.size() >= tail.size() && name.compare(name.size() - tail.size(), tail.size(), tail) == 0;
}

void runRenderer() {
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->render();
}

}  // namespace

FavoriteManager* FavoriteManager::getInstace() {
    static FavoriteManager* instance = new FavoriteManager();
    return instance;
}

std::string FavoriteManager::newPicturePath(const std::string& folder) {
    const std::string root = FileUtility::getStoragePath();
    if (root.empty()) {
        // The folders would go straight under "/".
        log("FavoriteManager: no storage root, nothing saved");
        return "";
    }
    const std::string product = root + "/" + folder;
    const std::string fav = product + "/" + "fav";
    const std::string thumbnail = fav + "/" + "thumbnail";
    // Created from the outside in, as each folder lies inside the one before.
    FileUtility::createDirectory(product);
    FileUtility::createDirectory(fav);
    FileUtility::createDirectory(thumbnail);
    return thumbnail + "/" + std::to_string(long(wrappedMilliseconds(wallClockNow()))) + ".png";
}

bool FavoriteManager::saveToFavorite(Node* layer, const std::string& folder) {
    // The parent is required because the layer is taken out of it for the drawing and has to be
    // put back.
    if (!layer || !layer->getParent()) {
        log("FavoriteManager: a favourite needs a layer that has a parent");
        return false;
    }
    // This and the picture checks come before the first change to the layer, so these early
    // returns leave it untouched.
    const std::string path = newPicturePath(folder);
    if (path.empty()) return false;

    Sprite* mask = Sprite::create(kMask);
    Sprite* frame = Sprite::create(kFrame);
    if (!mask || !frame) {
        log("FavoriteManager: no %s or %s", kMask, kFrame);
        return false;
    }
    mask->setAnchorPoint(Vec2(0.0f, 0.0f));
    frame->setAnchorPoint(Vec2(0.0f, 0.0f));

    const Size size = mask->getContentSize();
    const Size visible = Director::getInstance()->getVisibleSize();
    // The larger ratio makes the picture cover the whole mask. With a 400 × 300 mask and an 800 ×
    // 480 visible area the ratios are 0.625 and 0.5; at 0.625 the visible area becomes 500 × 300,
    // and 50 points are cut off on each side.
    const float scale = std::max(size.height / visible.height, size.width / visible.width);
    layer->setScale(scale);
    layer->setIgnoreAnchorPointForPosition(false);
    layer->setAnchorPoint(Vec2(0.5f, 0.5f));
    layer->setPosition(Vec2(size.width / 2, size.height / 2));

    // Keeps the layer alive while it has no parent. Removing it without cleanup leaves its actions
    // and callbacks in place.
    layer->retain();
    Node* parent = layer->getParent();
    const int zOrder = layer->getLocalZOrder();
    layer->removeFromParentAndCleanup(false);

    Layer* holder = Layer::create();
    ClippingNode* clip = ClippingNode::create(mask);
    clip->setAlphaThreshold(kMaskAlphaThreshold);
    clip->addChild(layer);
    holder->addChild(clip);
    // Added after the clip and outside it, so the frame is drawn over the picture and is not cut
    // by the mask.
    holder->addChild(frame);

    // The stencil buffer is asked for because the clipping node needs one to apply its mask.
    RenderTexture* target = RenderTexture::create(int(size.width), int(size.height),
                                                  Texture2D::PixelFormat::RGBA8888,
                                                  RenderTexture::DepthStencil::DEPTH24_STENCIL8);
    if (target) {
        target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
        holder->visit();
        target->end();
        runRenderer();
    }

    // Runs whether or not the target could be made, so the layer gets back to its parent and z
    // order either way. Scale, anchor and position are set to fixed values, which suits a layer
    // that sat unscaled at the origin.
    layer->removeFromParentAndCleanup(false);
    parent->addChild(layer, zOrder);
    layer->release();
    layer->setScale(1.0f);
    layer->setAnchorPoint(Vec2(0.0f, 0.0f));
    layer->setPosition(Vec2(0.0f, 0.0f));

    return target && target->saveToFile(path, Image::Format::PNG, false);
}

bool FavoriteManager::saveToFavorite(RenderTexture* renderTexture, const std::string& folder) {
    if (!renderTexture) return false;
    const std::string path = newPicturePath(folder);
    if (path.empty()) return false;

    Sprite* sprite = renderTexture->getSprite();
    sprite->setAnchorPoint(Vec2(0.0f, 0.0f));
    sprite->setPosition(Vec2(0.0f, 0.0f));
    const Size size = sprite->getContentSize();
    // The size is cut to whole pixels. Anchor and position at zero line the sprite's lower left
    // corner up with the target's, so the scaled sprite fills it.
    RenderTexture* target =
        RenderTexture::create(int(size.width * thumbnailScale), int(size.height * thumbnailScale));
    sprite->setScale(thumbnailScale);
    if (!target) return false;
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    sprite->visit();
    target->end();
    runRenderer();
    return target->saveToFile(path, Image::Format::PNG, false);
}

// Only `thumbnails` is filled; the unnamed first list is left as it came.
void FavoriteManager::obtainFavoritePaths(std::vector<std::string>&, std::vector<std::string>& thumbnails,
                                          const std::string& folder) {
    const std::string dir = FileUtility::getStoragePath() + "/" + folder + "/" + "fav" + "/" + "thumbnail";
    log("%s", dir.c_str());
    getFilesPathByDir(dir, thumbnails);
}

// Appends to `out` without clearing it, in whatever order the directory yields its entries. A
// folder that does not exist yet adds nothing.
void FavoriteManager::getFilesPathByDir(const std::string& dir, std::vector<std::string>& out) {
    if (!FileUtility::is_dir(dir)) return;
    DIR* folder = opendir(dir.c_str());
    if (!folder) {
        log("invalid path");
        return;
    }
    while (dirent* entry = readdir(folder)) {
        const std::string name = entry->d_name;
        if (name == "." || name == "..") continue;
        std::string full;
        FileUtility::get_file_path(dir, name, full);
        // Only regular files pass; subfolders are not searched.
        if (FileUtility::is_dir(full) || !FileUtility::is_file(full)) continue;
        if (hasSuffix(name, ".png") || hasSuffix(name, ".jpg")) out.push_back(full);
    }
    // The loop has no early return, so an opened folder reaches this close.
    closedir(folder);
}

bool FavoriteManager::deleteFile(const std::string& path) { return FileUtility::removeDir(path); }
