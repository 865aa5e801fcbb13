#pragma once

#include <string>

/// File-system helpers on the external storage. A relative path lies in the
/// engine's writable folder, as for every other writer of the engine
/// (engine::FileUtils); an absolute one is used as it is. Failures return
/// false (or "") and write one log line.
class FileUtility {
public:
    /// The external storage root that the Java side reports ("getSdCardPath"),
    /// or "" when it reports none, a null string, or has no such method.
    static std::string getStoragePath();
    /// Makes one folder with mode 0777 (less the umask). True when it was made
    /// or already is a folder; its parent must exist.
    static bool createDirectory(const std::string& path);
    /// True for an existing folder (a link to one counts).
    static bool is_dir(const std::string& path);
    /// True for an existing regular file (a link to one counts).
    static bool is_file(const std::string& path);
    /// Sets `buffer` to dir + "/" + name.
    static void get_file_path(const std::string& dir, const std::string& name, std::string& buffer);
    /// Removes a file, or a folder with everything in it. Links are removed
    /// themselves, never followed, so nothing outside the folder is touched.
    /// True when everything went; false (and one log line) when the path is
    /// missing, is the file-system root, or something could not be removed.
    static bool removeDir(const std::string& path);

    /// Deeper folder trees are not removed (removeDir fails).
    static constexpr int kMaxRemoveDepth = 128;
};
