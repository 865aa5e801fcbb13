#pragma once

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/io/FileUtils.h"

namespace testing_support {

/// The generated assets (CUPCAKE_ASSETS, else the build's folder).
inline std::string assetFolder() {
    const char* env = std::getenv("CUPCAKE_ASSETS");
    return std::string(env && *env ? env : CUPCAKE_ASSET_DIR) + "/";
}

/// A temporary folder searched before the generated assets, so that a test
/// can put catalogues of its own in "plist/". Removed, and the search paths
/// reset, when it goes.
class CatalogueFolder {
public:
    CatalogueFolder() {
        char pattern[] = "/tmp/catalogues-XXXXXX";
        root = mkdtemp(pattern);
        std::filesystem::create_directories(root + "/plist");
        engine::FileUtils::getInstance()->setSearchPaths({root + "/", assetFolder()});
    }
    ~CatalogueFolder() {
        engine::FileUtils::destroyInstance();
        std::filesystem::remove_all(root);
    }
    CatalogueFolder(const CatalogueFolder&) = delete;
    CatalogueFolder& operator=(const CatalogueFolder&) = delete;

    /// Writes `text` to `relative` inside the folder.
    void write(const std::string& relative, const std::string& text) const { std::ofstream(root + "/" + relative) << text; }
    /// Writes a plist whose root dictionary holds `body` (XML of keys and values).
    void writePlist(const std::string& relative, const std::string& body) const {
        write(relative, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n" + body +
                            "</dict>\n</plist>\n");
    }

    std::string root;
};

}  // namespace testing_support
