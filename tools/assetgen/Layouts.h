#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace assetgen {

/// Pixel sizes of the pictures by path, so data files can state their widgets' and displays' sizes.
using PictureSizes = std::map<std::string, std::pair<int, int>>;

/// A generated UI layout: its path, its JSON text, the widget names it holds and the pictures it uses.
struct LayoutFile {
    std::string path;
    std::string text;
    std::vector<std::string> widgetNames;
    std::vector<std::string> pictures;
};

/// Every screen's layout (docs/formats.md, section 1).
std::vector<LayoutFile> layoutFiles(const PictureSizes& sizes);

}  // namespace assetgen
