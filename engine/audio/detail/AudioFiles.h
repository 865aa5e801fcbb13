#pragma once

#include <string>

namespace engine::detail {

/// The absolute path of the sound file `path` names, "" when there is none.
/// The one place where audio resolves asset names.
std::string fullAudioPath(const std::string& path);

}  // namespace engine::detail
