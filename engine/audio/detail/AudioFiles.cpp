#include "engine/audio/detail/AudioFiles.h"

#include <filesystem>
#include <system_error>

namespace engine::detail {

// Until the engine's file utilities are in, names resolve against the working
// directory, as they do there with no search paths.
std::string fullAudioPath(const std::string& path) {
    if (path.empty()) return {};
    std::error_code error;
    std::filesystem::path p = std::filesystem::absolute(path, error);
    if (error || !std::filesystem::is_regular_file(p, error)) return {};
    return p.string();
}

}  // namespace engine::detail
