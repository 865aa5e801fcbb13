/*
 * Creates, inspects and deletes files and folders through POSIX calls. The methods that take a
 * single path first pass it through resolve, and an empty path stays empty there and is then
 * turned down. removeDir trims its path and hands it to removeEntry, which deletes the contents
 * before the folder itself and passes back an error text for removeDir to log.
 */
#include "framework/FileUtility.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/SystemFunctionManager.h"

namespace {

// Joins by plain concatenation and adds no separator, so a relative path relies on getWritablePath
// ending in a slash.
std::string resolve(const std::string& path) {
    if (path.empty() || path[0] == '/') return path;
    return engine::FileUtils::getInstance()->getWritablePath() + path;
}

/// Removes `name` inside the folder `parentFd` without following links.
bool removeEntry(int parentFd, const char* name, int depth, std::string& failure) {
    // Looks at the entry itself: a link to a folder is not a directory here, so it takes the
    // unlink branch and its target stays.
    struct stat st {};
    if (fstatat(parentFd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
        failure = std::string(name) + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(st.st_mode)) {
        if (unlinkat(parentFd, name, 0) == 0) return true;
        failure = std::string(name) + ": " + std::strerror(errno);
        return false;
    }
    // The path given to removeDir has depth 0, so a folder at depth 127 is still opened and one at
    // 128 is refused. This bounds both the recursion and the descriptors held open, one per level.
    if (depth >= FileUtility::kMaxRemoveDepth) {
        failure = "folders nested too deeply";
        return false;
    }
    // O_NOFOLLOW: a link swapped in after the check is refused, not entered.
    const int fd = openat(parentFd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        failure = std::string(name) + ": " + std::strerror(errno);
        return false;
    }
    // On success the stream owns fd and closedir closes it; only the failure branch closes fd
    // itself.
    DIR* dir = fdopendir(fd);
    if (!dir) {
        failure = std::string(name) + ": " + std::strerror(errno);
        close(fd);
        return false;
    }
    // All names are read before the first deletion, so the folder does not change under readdir.
    std::vector<std::string> entries;
    while (dirent* entry = readdir(dir)) {
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0) continue;
        entries.emplace_back(entry->d_name);
    }
    bool ok = true;
    // The call stands left of && so that the siblings are still tried after a failure; `failure`
    // then holds the latest error. The stream must stay open until the loop ends, since dirfd
    // supplies the parent descriptor.
    for (const std::string& entry : entries) ok = removeEntry(dirfd(dir), entry.c_str(), depth + 1, failure) && ok;
    closedir(dir);
    if (!ok) return false;
    if (unlinkat(parentFd, name, AT_REMOVEDIR) == 0) return true;
    failure = std::string(name) + ": " + std::strerror(errno);
    return false;
}

}  // namespace

std::string FileUtility::getStoragePath() { return SystemFunctionManager::getInstance()->getSdCardPath(); }

bool FileUtility::createDirectory(const std::string& path) {
    const std::string full = resolve(path);
    if (full.empty()) {
        engine::log("FileUtility: cannot create a folder with an empty name");
        return false;
    }
    if (mkdir(full.c_str(), 0777) == 0) return true;
    // Saved at once, because the stat inside is_dir can overwrite errno before the message is
    // written.
    const int error = errno;
    if (error == EEXIST && is_dir(full)) return true;
    engine::log("FileUtility: cannot create folder %s: %s", full.c_str(), std::strerror(error));
    return false;
}

bool FileUtility::is_dir(const std::string& path) {
    const std::string full = resolve(path);
    struct stat st {};
    return !full.empty() && stat(full.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool FileUtility::is_file(const std::string& path) {
    const std::string full = resolve(path);
    struct stat st {};
    return !full.empty() && stat(full.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

void FileUtility::get_file_path(const std::string& dir, const std::string& name, std::string& buffer) {
    buffer = dir + "/" + name;
}

bool FileUtility::removeDir(const std::string& path) {
    std::string full = resolve(path);
    // "folder/" would make the last step follow a link; the entry itself is meant.
    while (full.size() > 1 && full.back() == '/') full.pop_back();
    if (full.empty() || full == "/") {
        engine::log("FileUtility: refusing to remove \"%s\"", path.c_str());
        return false;
    }
    std::string failure;
    if (removeEntry(AT_FDCWD, full.c_str(), 0, failure)) return true;
    engine::log("FileUtility: cannot remove %s (%s)", full.c_str(), failure.c_str());
    return false;
}
