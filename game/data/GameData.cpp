#include "game/data/GameData.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "framework/FileUtility.h"

std::string GameData::sharePath;
std::vector<int> GameData::curentPeopleIndex;
engine::Vector<engine::Sprite*> GameData::adjustSprite;
int GameData::ajustPeopleIndex = 1;

namespace {

/// seconds × 1000 + microseconds / 1000, wrapped as a 32-bit signed number
/// would wrap: computed unsigned (where wrapping is defined), then read back
/// as signed (a modular conversion since C++20).
int32_t wrappedMilliseconds(const engine::WallTime& now) {
    const uint32_t seconds = static_cast<uint32_t>(static_cast<uint64_t>(now.seconds));
    const uint32_t millis = static_cast<uint32_t>(static_cast<uint64_t>(now.microseconds / 1000));
    return static_cast<int32_t>(seconds * 1000u + millis);
}

}  // namespace

std::string GameData::newSharePath() {
    const std::string root = FileUtility::getStoragePath();
    const std::string quillaby = root + "/" + "quillaby";
    const std::string share = quillaby + "/" + "share";
    if (root.empty()) {
        // Without a storage root the folders would go straight under "/".
        engine::log("GameData: no storage root; share folders not made");
    } else {
        FileUtility::createDirectory(quillaby);
        FileUtility::createDirectory(share);
    }
    const std::string folder = share + "/";
    const long ms = wrappedMilliseconds(engine::wallClockNow());
    sharePath = folder + std::to_string(ms) + ".png";
    return sharePath;
}

std::string GameData::getSharePath() { return sharePath; }

void GameData::setPeopleIndex(const std::vector<int>& order) { curentPeopleIndex = order; }

std::vector<int> GameData::getPeopleIndex() { return curentPeopleIndex; }
