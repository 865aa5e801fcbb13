#include "engine/io/Settings.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
Settings* gInstance = nullptr;
std::mutex gInstanceMutex;

/// The process id in a temporary of the file writer, ".NAME.tmp.<pid>.<n>"
/// (NAME being `fileName`), or 0 when `entry` is not one.
pid_t writerOfTemporary(const std::string& entry, const std::string& fileName) {
    const std::string prefix = "." + fileName + ".tmp.";
    if (entry.compare(0, prefix.size(), prefix) != 0) return 0;
    const char* p = entry.c_str() + prefix.size();
    char* end = nullptr;
    errno = 0;
    long pid = std::strtol(p, &end, 10);
    if (end == p || *end != '.' || errno != 0 || pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return 0;
    const char* counter = end + 1;
    if (*counter == '\0') return 0;
    for (const char* c = counter; *c; ++c) {
        if (*c < '0' || *c > '9') return 0;
    }
    return static_cast<pid_t>(pid);
}

/// Removes what interrupted saves of `fileName` left in `folder`: temporaries
/// of this process (none is being written while the store opens) and of
/// processes that are gone. Another live process's may still become its file.
void removeStaleTemporaries(const std::string& folder, const std::string& fileName) {
    std::error_code ec;
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return;  // no folder yet: nothing was ever saved
    const pid_t self = ::getpid();
    for (const std::filesystem::directory_entry& entry : it) {
        const std::string name = entry.path().filename().string();
        const pid_t writer = writerOfTemporary(name, fileName);
        if (writer == 0) continue;
        bool gone = writer == self || (::kill(writer, 0) != 0 && errno == ESRCH);
        if (!gone) continue;
        std::error_code removeError;
        if (!std::filesystem::remove(entry.path(), removeError) && removeError) {
            log("Settings: cannot remove the stale temporary '%s': %s", entry.path().c_str(),
                removeError.message().c_str());
        }
    }
}
}  // namespace

Settings* Settings::getInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) gInstance = new Settings();
    return gInstance;
}

void Settings::destroyInstance() {
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    delete gInstance;
    gInstance = nullptr;
}

Settings::Settings() {
    FileUtils* files = FileUtils::getInstance();
    filePath = files->getWritablePath() + kFileName;
    removeStaleTemporaries(files->getWritablePath(), kFileName);
    // No file yet is the first launch, not a fault, so it is not logged; a
    // file that does not parse is logged once by the reader and starts empty.
    if (files->isFileExist(filePath)) values = files->getValueMapFromFile(filePath);
}

const Value* Settings::find(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? nullptr : &it->second;
}

float Settings::getFloatForKey(const std::string& key, float defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex);
    const Value* v = find(key);
    return v ? v->asFloat() : defaultValue;
}

int Settings::getIntegerForKey(const std::string& key, int defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex);
    const Value* v = find(key);
    return v ? v->asInt() : defaultValue;
}

bool Settings::getBoolForKey(const std::string& key, bool defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex);
    const Value* v = find(key);
    return v ? v->asBool() : defaultValue;
}

std::string Settings::getStringForKey(const std::string& key, const std::string& defaultValue) const {
    std::lock_guard<std::mutex> lock(mutex);
    const Value* v = find(key);
    return v ? v->asString() : defaultValue;
}

void Settings::setFloatForKey(const std::string& key, float value) { store(key, Value(value)); }
void Settings::setIntegerForKey(const std::string& key, int value) { store(key, Value(value)); }
void Settings::setBoolForKey(const std::string& key, bool value) { store(key, Value(value)); }
void Settings::setStringForKey(const std::string& key, const std::string& value) { store(key, Value(value)); }

bool Settings::hasKey(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex);
    return find(key) != nullptr;
}

void Settings::deleteValueForKey(const std::string& key) {
    std::lock_guard<std::mutex> lock(mutex);
    if (values.erase(key) > 0) save();
}

void Settings::store(const std::string& key, Value value) {
    std::lock_guard<std::mutex> lock(mutex);
    Value& slot = values[key];
    if (slot.getType() == value.getType() && slot == value) return;
    slot = std::move(value);
    save();
}

void Settings::save() const {
    // The writer renames a finished temporary over the file, so an interrupted
    // save leaves the previous file whole; a failure is logged by the writer.
    FileUtils::getInstance()->writeValueMapToFile(values, filePath);
}

}  // namespace engine
