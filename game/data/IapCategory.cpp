/*
 * Lets callers address decoration categories by number and remembers which one is current. Methods
 * taking a number pass it through resolve(), then use it to pick a key from category_name, and
 * DecorationReader answers for that key. Asking for an icon list also changes the current
 * category, so a later call with -1 depends on that earlier one; getDecPath(), getCategoryName()
 * and createSprite() leave it alone.
 */
#include "game/data/IapCategory.h"

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "framework/RWVisibleRect.h"
#include "framework/TrellisHelper.h"
#include "game/data/Category.h"
#include "game/data/DecorationReader.h"

namespace {

constexpr int kCategoryCount = 9;
// The category icon lists leave out the cream and the paper cups.
constexpr int kIconCategoryCount = 7;

int numberOf(const std::string& key) {
    for (int i = 0; i < kCategoryCount; ++i) {
        if (category_name[i] == key) return i;
    }
    return -1;
}

}  // namespace

int IapCategory::resolve(int category) const {
    // With category 3 current, -1 resolves to 3, while 5 resolves to 5. Both places that store
    // currentCategory store only 0 to 8, so on the -1 path the range test below fails only when
    // nothing has been chosen yet.
    const int number = category == -1 ? currentCategory : category;
    if (number < 0 || number >= kCategoryCount) {
        if (category == -1) {
            engine::log("IapCategory: no category is current");
        } else {
            engine::log("IapCategory: no category number %d", category);
        }
        return -1;
    }
    return number;
}

std::vector<std::string> IapCategory::getCategoryNames() {
    return std::vector<std::string>(category_name, category_name + kCategoryCount);
}

std::vector<std::string> IapCategory::getIconPath(const std::string& key) {
    setCurenCategory(key);
    return DecorationReader::getInstance()->getIconPath(key);
}

std::vector<std::string> IapCategory::getIconPath(int category) {
    const int number = resolve(category);
    // Returning before the assignment keeps the previous category current when the number is
    // refused.
    if (number < 0) return {};
    currentCategory = number;
    return DecorationReader::getInstance()->getIconPath(category_name[number]);
}

std::string IapCategory::getDecPath(int index, int category) {
    const int number = resolve(category);
    if (number < 0) return "";
    // The argument order flips here: this class takes the item first, the reader takes the
    // category key first.
    return DecorationReader::getInstance()->getDecPath(category_name[number], index);
}

std::string IapCategory::getCategoryName(int category) {
    const int number = resolve(category);
    return number < 0 ? std::string() : category_name[number];
}

void IapCategory::setCurenCategory(const std::string& key) {
    const int number = numberOf(key);
    if (number >= 0) currentCategory = number;
}

int IapCategory::getCurrentCateGory() { return currentCategory; }

std::vector<std::string> IapCategory::getCategory() {
    std::vector<std::string> out;
    // Stopping at 7 skips the cream and the cups only because they are the last two entries of
    // category_name; reordering that array would change which icons are listed.
    for (int i = 0; i < kIconCategoryCount; ++i) {
        out.push_back(DecorationReader::getInstance()->getCategoryIcon(category_name[i]));
    }
    return out;
}

std::vector<std::string> IapCategory::getCategory_h() {
    std::vector<std::string> out;
    for (int i = 0; i < kIconCategoryCount; ++i) {
        out.push_back(DecorationReader::getInstance()->getCategoryIcon_h(category_name[i]));
    }
    return out;
}

engine::Sprite* IapCategory::createSprite(int index, int category) {
    const int number = resolve(category);
    if (number < 0) return nullptr;
    const std::string& key = category_name[number];
    DecorationReader* reader = DecorationReader::getInstance();
    const std::string path = reader->getDecPath(key, index);
    // An empty path means the reader found no usable entry, so no load is tried. That case and a
    // failed load both end in the null return below.
    engine::Sprite* sprite = path.empty() ? nullptr : TrellisHelper::spriteCreateWithNoCache(path);
    if (!sprite) {
        engine::log("IapCategory: no picture for item %d of \"%s\"", index, key.c_str());
        return nullptr;
    }
    sprite->setLocalZOrder(reader->getZorder(key));
    const engine::Vec2 position = reader->getPosition(key);
    namespaceRW::RWVisibleRect::setPosition(sprite, position.x, position.y);
    // The name is the category key, so the sprite's category can be read back from it later.
    sprite->setName(key);
    return sprite;
}
