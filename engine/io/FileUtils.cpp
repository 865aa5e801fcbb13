/*
 * Finds, reads and writes files and plists for the engine, logging failures and reporting them as
 * false or an empty result instead of throwing parse or allocation errors at the caller. Reads
 * resolve a relative name through the search folders, while writes and removals resolve it against
 * the writable folder. Plist loading and saving sit on top of the whole-file read and write. The
 * search paths and writable path are the shared state; one mutex guards both, and methods copy
 * them out so that no disk access for a file happens under the lock.
 */
#include "engine/io/FileUtils.h"

#include <dirent.h>
#include <fcntl.h>
#include <ftw.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/io/detail/Plist.h"

namespace engine {

namespace {

FileUtils* gInstance = nullptr;
std::mutex gInstanceMutex;

bool isAbsolute(const std::string& path) { return !path.empty() && path[0] == '/'; }

// Uses stat, which follows links, so a link to a regular file counts as one. The empty-path test
// makes an unset name a plain "no".
bool isRegularFile(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isFolder(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string currentFolder() {
    char buf[4096];
    // getcwd fails when the path does not fit the buffer or the folder has been deleted; the
    // result then falls back to a relative "./".
    if (::getcwd(buf, sizeof buf)) {
        std::string cwd = buf;
        if (cwd.back() != '/') cwd += '/';
        return cwd;
    }
    return "./";
}

/// An absolute folder path ending with "/".
std::string asFolder(const std::string& path) {
    // A relative path is tied to the current folder at the moment of the call, so a later change
    // of working directory does not move a stored search path. An empty path would give the
    // current folder itself, which is why the callers filter empty ones out first.
    std::string folder = isAbsolute(path) ? path : currentFolder() + path;
    if (folder.back() != '/') folder += '/';
    return folder;
}

std::string errnoText() { return std::strerror(errno); }

/// Why `path` cannot be read as a file although something stands there, for
/// a log line ("it is a directory, not a file", a stat error); empty when
/// nothing is there.
std::string whyNoFileAt(const std::string& path) {
    struct stat st {};
    // ENOTDIR means that a parent in the path is a plain file, so nothing can stand at the path;
    // it is treated like a missing file. Any other stat error, such as denied permission, is worth
    // telling the user.
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? "" : errnoText();
    if (S_ISREG(st.st_mode)) return "";
    const char* kind = S_ISDIR(st.st_mode)                             ? "a directory"
                       : S_ISFIFO(st.st_mode)                          ? "a FIFO"
                       : S_ISSOCK(st.st_mode)                          ? "a socket"
                       : (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) ? "a device"
                                                                      : "something else";
    return std::string("it is ") + kind + ", not a file";
}

/// Reads a whole regular file without logging; `error` says why it failed.
bool readWhole(const std::string& path, std::vector<uint8_t>& out, std::string& error) {
    out.clear();
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = errnoText();
        return false;
    }
    // The checks below use the open descriptor, not the path, so they describe the very file that
    // is then read, even if the path is replaced meanwhile.
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        error = errnoText();
        ::close(fd);
        return false;
    }
    if (!S_ISREG(st.st_mode)) {
        error = "not a regular file";
        ::close(fd);
        return false;
    }
    // The limit is tested before the buffer is sized, so an oversized file costs no memory.
    if (static_cast<uint64_t>(st.st_size) > FileUtils::kMaxFileSize) {
        error = "larger than " + std::to_string(FileUtils::kMaxFileSize) + " bytes";
        ::close(fd);
        return false;
    }
    out.resize(static_cast<size_t>(st.st_size));
    size_t done = 0;
    // read may return fewer bytes than asked, so the loop goes on until the size seen by fstat is
    // reached. Bytes appended to the file after that point are not picked up.
    while (done < out.size()) {
        ssize_t n = ::read(fd, out.data() + done, out.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errnoText();
            ::close(fd);
            out.clear();
            return false;
        }
        if (n == 0) break;  // the file shrank while we read it
        done += static_cast<size_t>(n);
    }
    // Cuts the zero bytes left at the end when the file turned out shorter than its first reported
    // size.
    out.resize(done);
    ::close(fd);
    return true;
}

/// True for a non-empty run of at most 18 decimal digits.
bool isNumber(const std::string& text) {
    if (text.empty() || text.size() > 18) return false;
    for (char c : text) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

/// The process id in the name of a writer's temporary, ".NAME.tmp.<pid>.<n>"
/// (NAME being `fileName` when it is given, any name otherwise), or 0 when
/// `entry` is none. NAME may hold ".tmp." itself: the name is read from its end.
pid_t writerOfTemporary(const std::string& entry, const std::string& fileName) {
    static const std::string kMark = ".tmp.";
    if (entry.empty() || entry[0] != '.') return 0;
    // The entry is taken apart from its end. For ".save.plist.tmp.123.4", lastDot is 19, pidDot is
    // 15 and markAt is 11, which leaves the 10 characters "save.plist" from index 1 as the name,
    // 123 as the process id and 4 as the counter. The length tests keep the unsigned subtractions
    // from wrapping below zero.
    const size_t lastDot = entry.rfind('.');
    if (lastDot == std::string::npos || lastDot < kMark.size() + 2) return 0;
    const size_t pidDot = entry.rfind('.', lastDot - 1);
    if (pidDot == std::string::npos || pidDot < kMark.size() + 1) return 0;
    const size_t markAt = pidDot + 1 - kMark.size();
    // markAt is at least 2 because the leading dot and a name of one or more characters must come
    // before the mark.
    if (markAt < 2 || entry.compare(markAt, kMark.size(), kMark) != 0) return 0;
    if (!fileName.empty() && entry.compare(1, markAt - 1, fileName) != 0) return 0;
    const std::string pid = entry.substr(pidDot + 1, lastDot - pidDot - 1);
    if (!isNumber(pid) || !isNumber(entry.substr(lastDot + 1))) return 0;
    // isNumber allows at most 18 digits, which fit in a long long, so stoll cannot throw here. The
    // range test below then keeps the narrowing to pid_t exact.
    const long long value = std::stoll(pid);
    if (value <= 0 || value > std::numeric_limits<pid_t>::max()) return 0;
    return static_cast<pid_t>(value);
}

// These texts are more than log wording: parsePlistFile compares them with its wantedRoot
// argument, so changing one means changing the callers that pass it.
const char* typeName(Value::Type type) {
    switch (type) {
        case Value::Type::MAP: return "<dict>";
        case Value::Type::VECTOR: return "<array>";
        default: return "a plain value";
    }
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    // The lock makes the first call build a single object even when several threads arrive
    // together. It does not cover the use of the returned pointer.
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) gInstance = new FileUtils();
    return gInstance;
}

// Pointers obtained from getInstance earlier dangle after this, so no other thread may still be
// using the object. A later getInstance builds a new one.
void FileUtils::destroyInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    delete gInstance;
    gInstance = nullptr;
}

FileUtils::FileUtils() = default;

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    // The folders are built before the lock is taken, so the mutex is held only for the swap.
    // Order is kept because lookups take the first match; duplicates are kept too.
    std::vector<std::string> folders;
    for (const auto& p : paths) {
        if (!p.empty()) folders.push_back(asFolder(p));
    }
    std::lock_guard<std::mutex> lock(mutex);
    searchPaths = std::move(folders);
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
    if (path.empty()) return;
    std::string folder = asFolder(path);
    std::lock_guard<std::mutex> lock(mutex);
    if (front) {
        searchPaths.insert(searchPaths.begin(), folder);
    } else {
        searchPaths.push_back(folder);
    }
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::mutex> lock(mutex);
    return searchPaths;
}

// Returns the first search folder's match: with "/a/" before "/b/" and "x.png" in both, the result
// is "/a/x.png". An absolute name bypasses the search folders, and an empty list means the current
// folder. Folders are not matched, so a directory of that name in "/a/" does not hide a file in
// "/b/".
std::string FileUtils::fullPathForFilename(const std::string& filename) const {
    if (filename.empty()) return "";
    if (isAbsolute(filename)) return isRegularFile(filename) ? filename : "";
    std::vector<std::string> folders = getSearchPaths();
    if (folders.empty()) folders.push_back(currentFolder());
    for (const auto& folder : folders) {
        std::string candidate = folder + filename;
        if (isRegularFile(candidate)) return candidate;
    }
    return "";
}

bool FileUtils::isFileExist(const std::string& filename) const { return !fullPathForFilename(filename).empty(); }

bool FileUtils::isDirectoryExist(const std::string& dirPath) const {
    if (dirPath.empty()) return false;
    if (isAbsolute(dirPath)) return isFolder(dirPath);
    std::vector<std::string> folders = getSearchPaths();
    if (folders.empty()) folders.push_back(currentFolder());
    for (const auto& folder : folders) {
        if (isFolder(folder + dirPath)) return true;
    }
    return false;
}

bool FileUtils::readFile(const std::string& filename, std::vector<uint8_t>& data) const {
    data.clear();
    std::string full = fullPathForFilename(filename);
    if (full.empty()) {
        // The detailed reason is looked up only for an absolute name, since a relative one may
        // have been tried in several folders and has no single path to explain.
        const std::string why = isAbsolute(filename) ? whyNoFileAt(filename) : "";
        if (filename.empty()) {
            log("FileUtils: cannot read a file with no name");
        } else if (!why.empty()) {
            log("FileUtils: cannot read '%s': %s", filename.c_str(), why.c_str());
        } else {
            log("FileUtils: file not found: '%s'", filename.c_str());
        }
        return false;
    }
    std::string error;
    // An exception, for example from allocating the buffer, joins the ordinary failure path below,
    // so the caller gets false and an empty buffer either way.
    try {
        if (readWhole(full, data, error)) return true;
    } catch (const std::exception& e) {
        error = e.what();
    }
    data.clear();
    log("FileUtils: cannot read '%s': %s", full.c_str(), error.c_str());
    return false;
}

// An unreadable file and an empty one both give an empty result here; a caller that must tell them
// apart needs the bool from readFile.
std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    readFile(filename, data);
    return data;
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
    std::vector<uint8_t> data;
    if (!readFile(filename, data)) return "";
    return std::string(data.begin(), data.end());
}

// Succeeds only when the root's type name equals wantedRoot, so the callers can take the map or
// array out without another check. On a wrong root it returns false although `out` already holds
// the parsed value, so `out` must be ignored after a failure.
bool FileUtils::parsePlistFile(const std::string& filename, const char* wantedRoot, Value& out) const {
    std::string full = fullPathForFilename(filename);
    if (full.empty()) {
        log("FileUtils: plist not found: '%s'", filename.c_str());
        return false;
    }
    std::string error;
    try {
        std::vector<uint8_t> bytes;
        if (!readWhole(full, bytes, error)) {
            log("FileUtils: cannot read plist '%s': %s", full.c_str(), error.c_str());
            return false;
        }
        if (!detail::parsePlist(reinterpret_cast<const char*>(bytes.data()), bytes.size(), kMaxPlistDepth, out,
                                error)) {
            log("FileUtils: malformed plist '%s' (%s)", full.c_str(), error.c_str());
            return false;
        }
    } catch (const std::exception& e) {
        log("FileUtils: cannot read plist '%s': %s", full.c_str(), e.what());
        return false;
    }
    const char* got = typeName(out.getType());
    if (std::strcmp(got, wantedRoot) != 0) {
        log("FileUtils: plist '%s' holds %s where %s was expected", full.c_str(), got, wantedRoot);
        return false;
    }
    return true;
}

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
    Value root;
    if (!parsePlistFile(filename, "<dict>", root)) return {};
    // The root is local and about to be destroyed, so its contents are moved out to avoid copying
    // a whole tree.
    return std::move(root.asValueMap());
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
    Value root;
    if (!parsePlistFile(filename, "<array>", root)) return {};
    return std::move(root.asValueVector());
}

// `source` only names the data in log lines; nothing is opened. Null data is parsed as zero bytes
// whatever `size` says.
ValueMap FileUtils::getValueMapFromData(const char* data, size_t size, const std::string& source) const {
    Value root;
    std::string error;
    try {
        if (!detail::parsePlist(data, data ? size : 0, kMaxPlistDepth, root, error)) {
            log("FileUtils: malformed plist '%s' (%s)", source.c_str(), error.c_str());
            return {};
        }
    } catch (const std::exception& e) {
        log("FileUtils: cannot parse plist '%s': %s", source.c_str(), e.what());
        return {};
    }
    if (root.getType() != Value::Type::MAP) {
        log("FileUtils: plist '%s' holds %s where <dict> was expected", source.c_str(), typeName(root.getType()));
        return {};
    }
    return std::move(root.asValueMap());
}

bool FileUtils::writePlist(const Value& root, const std::string& path) const {
    std::string text;
    // The whole text is produced before any file is touched, so a value that cannot be serialised
    // leaves the existing file as it was.
    try {
        text = detail::writePlist(root);
    } catch (const std::exception& e) {
        log("FileUtils: cannot write plist '%s': %s", path.c_str(), e.what());
        return false;
    }
    return writeStringToFile(text, path);
}

bool FileUtils::writeValueMapToFile(const ValueMap& dict, const std::string& path) const {
    return writePlist(Value(dict), path);
}

bool FileUtils::writeValueVectorToFile(const ValueVector& array, const std::string& path) const {
    return writePlist(Value(array), path);
}

std::string FileUtils::getWritablePath() const {
    std::string path;
    {
        std::lock_guard<std::mutex> lock(mutex);
        // The default is worked out on first use and then cached, so later changes to the
        // environment have no effect. A variable counts only when it holds an absolute path: with
        // XDG_DATA_HOME unset and HOME set to "/home/u", the base is "/home/u/.local/share".
        if (writablePath.empty()) {
            const char* xdg = std::getenv("XDG_DATA_HOME");
            const char* home = std::getenv("HOME");
            std::string base;
            if (xdg && isAbsolute(xdg)) {
                base = xdg;
            } else if (home && isAbsolute(home)) {
                base = std::string(home) + "/.local/share";
            } else {
                base = "/tmp";
            }
            writablePath = asFolder(base + "/cupcake/writable");
        }
        path = writablePath;
    }
    // Checked at every call, so a folder deleted while the program runs is made again. The lock is
    // released first because createDirectory can come back to this method for a relative path, and
    // a std::mutex must not be locked twice by one thread.
    if (!isFolder(path)) createDirectory(path);
    return path;
}

void FileUtils::setWritablePath(const std::string& path) {
    // An empty path clears the setting, and the next getWritablePath works out the default again.
    std::string folder = path.empty() ? std::string() : asFolder(path);
    {
        std::lock_guard<std::mutex> lock(mutex);
        writablePath = folder;
    }
    if (!folder.empty()) createDirectory(folder);
}

// Search paths play no part here. A file written under a relative name is therefore found by a
// read of the same name only if the writable folder is among the folders searched.
std::string FileUtils::resolveForWriting(const std::string& path) const {
    return isAbsolute(path) ? path : getWritablePath() + path;
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const {
    return writeDataToFile(data.data(), data.size(), path);
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
    return writeDataToFile(reinterpret_cast<const uint8_t*>(text.data()), text.size(), path);
}

// Replaces the file as a whole: the bytes go to a temporary, which is then renamed over the
// target, so a reader sees the old content or the new, not a mixture. Missing parent folders are
// not created, apart from the writable folder itself. If the target is a link, the link is
// replaced and not the file it points to.
bool FileUtils::writeDataToFile(const uint8_t* data, size_t size, const std::string& path) const {
    if (path.empty() || path.back() == '/') {
        log("FileUtils: cannot write '%s': not a file name", path.c_str());
        return false;
    }
    std::string target = resolveForWriting(path);
    // For "/w/save.plist" the slash is at 2, which gives the folder "/w/" and the name
    // "save.plist".
    size_t slash = target.rfind('/');
    std::string folder = target.substr(0, slash + 1);
    std::string name = target.substr(slash + 1);

    // A unique hidden name in the same folder, so that the rename cannot cross
    // file systems and two writers never share a temporary.
    static std::atomic<unsigned> counter{0};
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 8 && fd < 0; ++attempt) {
        // This name layout is what writerOfTemporary takes apart; the two must change together, or
        // files left by a crash are no longer recognised.
        temp = folder + "." + name + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter++);
        // O_EXCL refuses a name that already exists, such as a leftover of an earlier process with
        // the same id. Only that case is retried with the next counter value; other errors would
        // hit the next name as well.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        log("FileUtils: cannot write '%s': %s", target.c_str(), errnoText().c_str());
        return false;
    }
    size_t done = 0;
    std::string error;
    // write may accept only part of the data, so `done` advances by what was taken. For zero bytes
    // the loop is skipped and an empty file results.
    while (done < size && error.empty()) {
        ssize_t n = ::write(fd, data + done, size - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            error = errnoText();
        } else {
            done += static_cast<size_t>(n);
        }
    }
    // The data must be on disk before the rename makes it the file, or a crash
    // could leave an empty file where the old one was.
    if (error.empty() && ::fsync(fd) != 0) error = errnoText();
    // The descriptor is closed even after an error, and close's own result counts, because some
    // file systems report a failed write only here. An earlier error is kept as the more telling
    // one.
    if (::close(fd) != 0 && error.empty()) error = errnoText();
    if (error.empty() && ::rename(temp.c_str(), target.c_str()) != 0) error = errnoText();
    if (!error.empty()) {
        ::unlink(temp.c_str());
        log("FileUtils: cannot write '%s': %s", target.c_str(), error.c_str());
        return false;
    }
    // Syncing the folder makes the rename itself survive a power loss. Its failure is ignored
    // because the new file is already in place.
    int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dirFd >= 0) {
        ::fsync(dirFd);
        ::close(dirFd);
    }
    return true;
}

// Removes temporaries left by writers that did not finish; an empty `fileName` matches those of
// every name. The folder is used as given, not resolved against the writable folder.
void FileUtils::removeStaleTemporaries(const std::string& folder, const std::string& fileName) const {
    if (folder.empty()) return;
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return;  // no folder yet: nothing was ever saved there
    const pid_t self = ::getpid();
    for (const std::filesystem::directory_entry& entry : it) {
        const pid_t writer = writerOfTemporary(entry.path().filename().string(), fileName);
        if (writer == 0) continue;
        // Only files the writer made: never a folder or a link that happens to match.
        struct stat st {};
        if (::lstat(entry.path().c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
        // Signal 0 sends nothing and only tests whether the process exists. ESRCH alone means it
        // is gone; EPERM means it runs under another user, so its file stays. A temporary with
        // this process's own id counts as stale too, so call this when no thread here is writing
        // matching files.
        const bool gone = writer == self || (::kill(writer, 0) != 0 && errno == ESRCH);
        if (!gone) continue;
        // ENOENT means that someone else removed the file first, which is the result wanted.
        if (::unlink(entry.path().c_str()) != 0 && errno != ENOENT) {
            log("FileUtils: cannot remove the stale temporary '%s': %s", entry.path().c_str(), errnoText().c_str());
        }
    }
}

bool FileUtils::removeFile(const std::string& path) const {
    if (path.empty()) {
        log("FileUtils: cannot remove a file with no name");
        return false;
    }
    std::string target = resolveForWriting(path);
    // isFolder follows links, so a link to a folder is refused as well. For a link to a file,
    // unlink removes the link and leaves the file. A missing file is a failure here, unlike in
    // removeDirectory.
    if (isFolder(target)) {
        log("FileUtils: cannot remove '%s': it is a folder", target.c_str());
        return false;
    }
    if (::unlink(target.c_str()) != 0) {
        log("FileUtils: cannot remove '%s': %s", target.c_str(), errnoText().c_str());
        return false;
    }
    return true;
}

bool FileUtils::createDirectory(const std::string& path) const {
    if (path.empty()) {
        log("FileUtils: cannot create a folder with no name");
        return false;
    }
    std::string target = isAbsolute(path) ? path : resolveForWriting(path);
    if (isFolder(target)) return true;
    // Create each missing level in turn; another thread or process making the
    // same folder at the same time is not a failure.
    for (size_t pos = target.find('/', 1); ; pos = target.find('/', pos + 1)) {
        // For "/a/b/" the parts are "/a", "/a/b" and finally the whole string, when find returns
        // npos. The search starts at index 1 so that the root itself is not tried.
        std::string part = target.substr(0, pos);
        if (!part.empty() && ::mkdir(part.c_str(), 0777) != 0 && errno != EEXIST) {
            log("FileUtils: cannot create folder '%s': %s", part.c_str(), errnoText().c_str());
            return false;
        }
        if (pos == std::string::npos) break;
    }
    // EEXIST in the loop also covers a plain file at the last level, so the end result has to be
    // checked.
    if (!isFolder(target)) {
        log("FileUtils: cannot create folder '%s': a file is in the way", target.c_str());
        return false;
    }
    return true;
}

bool FileUtils::removeDirectory(const std::string& path) const {
    // An empty path would resolve to the writable folder itself and delete everything in it, so it
    // is rejected before resolving.
    if (path.empty()) {
        log("FileUtils: cannot remove a folder with no name");
        return false;
    }
    // Trailing slashes are stripped next because lstat on "link/" would look through the link.
    // Without them, a link to a folder is itself removed and the folder behind it stays.
    std::string target = resolveForWriting(path);
    while (target.size() > 1 && target.back() == '/') target.pop_back();
    if (target == "/") {
        log("FileUtils: refusing to remove '/'");
        return false;
    }
    struct stat st {};
    if (::lstat(target.c_str(), &st) != 0) return true;  // nothing there: done
    // Children first (FTW_DEPTH), and links as links (FTW_PHYS).
    static thread_local std::string failure;
    // nftw hands its callback no user data, so the message travels through this static;
    // thread_local keeps removals on different threads apart. It outlives the call and must be
    // cleared each time.
    failure.clear();
    auto removeOne = [](const char* p, const struct stat*, int, struct FTW*) -> int {
        // Returning 0 keeps the walk going, so everything removable goes. Only the first failure
        // is kept: a child that stays makes its parents fail too, and the child is the real cause.
        if (::remove(p) != 0 && failure.empty()) failure = std::string(p) + ": " + std::strerror(errno);
        return 0;
    };
    // 16 limits how many folder descriptors nftw holds open at once, not how deep the tree may be.
    if (::nftw(target.c_str(), removeOne, 16, FTW_DEPTH | FTW_PHYS) != 0 && failure.empty()) failure = errnoText();
    if (!failure.empty()) {
        log("FileUtils: cannot remove '%s': %s", target.c_str(), failure.c_str());
        return false;
    }
    return true;
}

// Returns bare names, not paths, in whatever order readdir gives them, hidden entries included. A
// relative path lists only the first search folder that has it; the contents of several are not
// merged. A failure gives an empty list, just as an empty folder does, and differs only by the log
// line.
std::vector<std::string> FileUtils::listDirectory(const std::string& dirPath) const {
    std::vector<std::string> names;
    std::string folder;
    if (isAbsolute(dirPath)) {
        folder = dirPath;
    } else {
        std::vector<std::string> folders = getSearchPaths();
        if (folders.empty()) folders.push_back(currentFolder());
        for (const auto& f : folders) {
            if (isFolder(f + dirPath)) {
                folder = f + dirPath;
                break;
            }
        }
    }
    DIR* dir = folder.empty() ? nullptr : ::opendir(folder.c_str());
    if (!dir) {
        log("FileUtils: cannot list folder '%s': %s", dirPath.c_str(),
            folder.empty() ? "not found" : errnoText().c_str());
        return names;
    }
    while (dirent* e = ::readdir(dir)) {
        if (std::strcmp(e->d_name, ".") != 0 && std::strcmp(e->d_name, "..") != 0) names.emplace_back(e->d_name);
    }
    ::closedir(dir);
    return names;
}

}  // namespace engine
