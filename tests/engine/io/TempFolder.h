#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace testing_support {

/// A fresh folder under the test temp dir, removed with everything in it when
/// the object goes. `path()` ends without "/"; the name contains a space so
/// that every test also exercises paths with spaces.
class TempFolder {
public:
    TempFolder() {
        std::string base = ::testing::TempDir();
        if (base.empty() || base.back() != '/') base += '/';
        std::string pattern = base + "cupcake io XXXXXX";
        std::vector<char> buf(pattern.begin(), pattern.end());
        buf.push_back('\0');
        char* made = ::mkdtemp(buf.data());
        EXPECT_NE(made, nullptr) << "mkdtemp failed in " << base;
        root = made ? made : base;
    }
    ~TempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return root; }
    std::string operator/(const std::string& name) const { return root + "/" + name; }

    /// Writes `bytes` to a file below the folder, creating the folders on the way.
    std::string write(const std::string& name, const std::string& bytes) const {
        std::string full = *this / name;
        std::filesystem::create_directories(std::filesystem::path(full).parent_path());
        std::ofstream(full, std::ios::binary) << bytes;
        return full;
    }

    /// The names of the entries directly in `sub` (or the folder itself), sorted.
    std::vector<std::string> list(const std::string& sub = "") const {
        std::vector<std::string> names;
        for (const auto& e : std::filesystem::directory_iterator(sub.empty() ? root : *this / sub)) {
            names.push_back(e.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string root;
};

}  // namespace testing_support
