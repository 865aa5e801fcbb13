#pragma once

#include <filesystem>
#include <set>
#include <string>

#include "engine/io/FileUtils.h"

namespace step_tests {

/// Makes `folder` a copy of the generated assets (links to their files) without
/// the files named in `skipped`, and makes it the only search path.
inline void useAssetsWithout(const std::string& folder, const std::set<std::string>& skipped) {
    namespace fs = std::filesystem;
    const fs::path from(CUPCAKE_ASSET_DIR);
    const fs::path to(folder);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), from);
        if (skipped.count(relative.generic_string())) continue;
        fs::create_directories((to / relative).parent_path());
        fs::create_symlink(entry.path(), to / relative);
    }
    engine::FileUtils::getInstance()->setSearchPaths({to.string()});
}

}  // namespace step_tests
