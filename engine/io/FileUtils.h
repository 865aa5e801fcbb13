#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Value.h"

namespace engine {

/// The file system as the engine sees it: assets found through an ordered list
/// of search paths (the asset root first), a writable folder for everything
/// the game saves, XML property lists, and atomic writes. Safe to call from any
/// thread. Reading names: an absolute path is used as it is, a relative one is
/// looked up in the search paths. Writing names: an absolute path is used as it
/// is, a relative one lies inside the writable folder (nothing ever writes into
/// the assets).
class FileUtils {
public:
    /// Files larger than this are refused rather than read into memory.
    static constexpr uint64_t kMaxFileSize = 512ull * 1024 * 1024;
    /// Deeper plist nesting is rejected as malformed (it would only be an attack).
    static constexpr int kMaxPlistDepth = 256;

    static FileUtils* getInstance();
    /// Drops the instance (tests); the next getInstance starts from the defaults.
    static void destroyInstance();

    /// Replaces the search paths, in lookup order. Relative folders are taken
    /// relative to the current working directory at the time of the call.
    void setSearchPaths(const std::vector<std::string>& paths);
    /// Adds one folder at the end of the list, or at the front when `front`.
    void addSearchPath(const std::string& path, bool front = false);
    /// The folders in lookup order, each absolute and ending with "/".
    std::vector<std::string> getSearchPaths() const;

    /// The absolute path of an existing file (not a folder): an absolute name as
    /// it is, a relative one in the first search path that has it. With no
    /// search paths, relative names resolve against the working directory.
    /// "" when there is no such file.
    std::string fullPathForFilename(const std::string& filename) const;
    /// True for an existing file (not a folder); names resolve as above.
    bool isFileExist(const std::string& filename) const;
    /// True for an existing folder; relative names are looked up in the search paths.
    bool isDirectoryExist(const std::string& dirPath) const;

    /// Reads the whole file. False and one log line when it is missing,
    /// unreadable or too large; true with empty `data` for an empty file.
    bool readFile(const std::string& filename, std::vector<uint8_t>& data) const;
    /// The file's bytes; empty (and one log line) when missing or unreadable.
    std::vector<uint8_t> getDataFromFile(const std::string& filename) const;
    /// The file's bytes as a string; empty (and one log line) when missing or unreadable.
    std::string getStringFromFile(const std::string& filename) const;

    /// Reads an XML plist whose top value is a dictionary. A missing, malformed
    /// or truncated file, or one whose top value is not a dictionary, gives an
    /// empty map and exactly one log line. <real> becomes a double value,
    /// <integer> an int (a double when it does not fit), <date> and <data> strings.
    ValueMap getValueMapFromFile(const std::string& filename) const;
    /// As getValueMapFromFile, for a plist whose top value is an array.
    ValueVector getValueVectorFromFile(const std::string& filename) const;
    /// Parses plist text already in memory; `source` names it in the log line.
    ValueMap getValueMapFromData(const char* data, size_t size, const std::string& source = "memory") const;
    /// Writes `dict` as an XML plist, atomically (see writeDataToFile). A null
    /// value is written as an empty string. False and one log line on failure.
    bool writeValueMapToFile(const ValueMap& dict, const std::string& path) const;
    /// As writeValueMapToFile, with an array as the top value.
    bool writeValueVectorToFile(const ValueVector& array, const std::string& path) const;

    /// The folder for everything the game saves; always ends with "/". The
    /// default is $XDG_DATA_HOME/cupcake/writable/ (or ~/.local/share/...),
    /// created on first use.
    std::string getWritablePath() const;
    /// Moves the writable folder (adds the trailing "/", creates the folder).
    void setWritablePath(const std::string& path);

    /// Writes the bytes to a temporary file in the same folder and renames it
    /// over `path`, so a reader sees the old file or the new one, never a part.
    /// The folder must exist. False and one log line on failure.
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& path) const;
    bool writeDataToFile(const uint8_t* data, size_t size, const std::string& path) const;
    /// As writeDataToFile, for text.
    bool writeStringToFile(const std::string& text, const std::string& path) const;
    /// Removes from `folder` the temporaries that interrupted writes left
    /// (".NAME.tmp.<pid>.<n>"; only those of `fileName` when it is given): those
    /// of processes that are gone, and this process's own, so call it when no
    /// write into `folder` is running (at start). Another live process's may
    /// still become its file and stay. A missing folder is nothing to do; a
    /// removal that fails is logged.
    void removeStaleTemporaries(const std::string& folder, const std::string& fileName = "") const;
    /// Deletes one file. False and one log line when it cannot (missing, a folder).
    bool removeFile(const std::string& path) const;
    /// Creates the folder and its missing parents (mode 0777 less the umask);
    /// true when it exists afterwards.
    bool createDirectory(const std::string& path) const;
    /// Deletes a folder with everything in it (links are removed, not followed),
    /// or a single file. True when nothing is left; "/" is refused.
    bool removeDirectory(const std::string& path) const;
    /// The names in a folder (no "." or ".."), in the file system's own order.
    /// Relative names are looked up in the search paths. Empty and one log line
    /// when the folder cannot be read.
    std::vector<std::string> listDirectory(const std::string& dirPath) const;

private:
    FileUtils();

    std::string resolveForWriting(const std::string& path) const;
    bool parsePlistFile(const std::string& filename, const char* wantedRoot, Value& out) const;
    bool writePlist(const Value& root, const std::string& path) const;

    mutable std::mutex mutex;
    std::vector<std::string> searchPaths;
    mutable std::string writablePath;
};

}  // namespace engine
