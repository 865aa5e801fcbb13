/*
 * Resolves sound names through `FileUtils`; an empty name gives an empty path without a lookup.
 */
#include "engine/audio/detail/AudioFiles.h"

#include "engine/io/FileUtils.h"

namespace engine::detail {

std::string fullAudioPath(const std::string& path) {
    if (path.empty()) return {};
    return FileUtils::getInstance()->fullPathForFilename(path);
}

}  // namespace engine::detail
