/*
 * Gives the game its system functions: most calls go straight to SystemFunctionManager, while
 * pictures are saved here. saveToAlbum runs save, which checks the picture, the folder name and
 * the storage root before it creates a folder or writes a file. The outcome reaches the callback
 * before saveToAlbum returns.
 */
#include "framework/ZBSystemFunction.h"

#include <cinttypes>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/base/WallClock.h"
#include "engine/image/Image.h"
#include "framework/FileUtility.h"
#include "framework/SystemFunctionManager.h"

namespace {

/// False for names that would put the picture outside the storage root.
bool isSafeFolderName(const std::string& folder) {
    if (!folder.empty() && folder[0] == '/') return false;
    size_t start = 0;
    // Compares whole parts between slashes, so "a/../b" is refused at its second part while "a..b"
    // passes.
    while (start <= folder.size()) {
        size_t end = folder.find('/', start);
        if (end == std::string::npos) end = folder.size();
        if (folder.compare(start, end - start, "..") == 0) return false;
        start = end + 1;
    }
    return true;
}

bool save(engine::Image* image, const std::string& folder) {
    if (!image || !image->hasPixels()) {
        engine::log("saveToAlbum: no picture to save");
        return false;
    }
    if (!isSafeFolderName(folder)) {
        engine::log("saveToAlbum: refusing the folder name \"%s\"", folder.c_str());
        return false;
    }
    const std::string root = FileUtility::getStoragePath();
    // An empty root must stop here, since the path built below would otherwise start at the
    // file-system root.
    if (root.empty() || !FileUtility::is_dir(root)) {
        engine::log("saveToAlbum: no storage to save to (root \"%s\")", root.c_str());
        return false;
    }
    const std::string dir = root + "/" + folder;
    // Makes one level only: for "a/b" the folder "a" must already exist under the root.
    if (!FileUtility::createDirectory(dir)) return false;
    const engine::WallTime now = engine::wallClockNow();
    // The file is named after the time in milliseconds: 12 s and 345678 µs give 12345 and
    // "12345.jpg".
    const long milliseconds = long(now.seconds * 1000 + now.microseconds / 1000);
    // Even a 64-bit long takes at most 20 characters, so with ".jpg" and the terminator 25 bytes
    // are enough.
    char name[32];
    std::snprintf(name, sizeof name, "%ld.jpg", milliseconds);
    std::string path;
    FileUtility::get_file_path(dir, name, path);
    if (!image->saveToFile(path)) return false;
    engine::log("saveToAlbum: saved %s", path.c_str());
    return true;
}

}  // namespace

ZBSystemFunction::~ZBSystemFunction() = default;

void ZBSystemFunction::showMoreGame() { SystemFunctionManager::getInstance()->showMoreGame(); }

void ZBSystemFunction::rateUs() { SystemFunctionManager::getInstance()->rating(); }

// The game's own definition replaces this one at link time.
__attribute__((weak)) void ZBSystemFunction::endSession() {
    engine::log("ZBSystemFunction::endSession: the framework's stand-in (the game's definition is not linked)");
    SystemFunctionManager::getInstance()->endSession();
}

void ZBSystemFunction::sendEmailAndFilePic(const std::string& subject, const std::string& body,
                                           const std::string& filePath) {
    SystemFunctionManager::getInstance()->sendEmailAndFilePic(subject, body, filePath);
}

std::string ZBSystemFunction::getSDCardPath() { return SystemFunctionManager::getInstance()->getSdCardPath(); }

void ZBSystemFunction::saveToAlbum(engine::Image* image, const std::function<void(bool)>& done,
                                   const std::string& folder) {
    // save works synchronously, and `done`, when set, is called once for success and failure
    // alike.
    const bool saved = save(image, folder);
    if (done) done(saved);
}
