/*
 * Keeps a map of typed values in memory and mirrors it to one plist file through FileUtils. The
 * constructor loads the map. Getters look a key up under the instance mutex and fall back to the
 * caller's default. Setters all pass through one function that skips unchanged values and
 * otherwise rewrites the whole file before it unlocks. A second mutex guards only the instance
 * pointer.
 */
#include "engine/io/Settings.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
Settings* gInstance = nullptr;
std::mutex gInstanceMutex;
}  // namespace

Settings* Settings::getInstance() {
    // The constructor runs under this lock, so nothing it calls may come back to getInstance: the
    // mutex is not recursive.
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    if (!gInstance) gInstance = new Settings();
    return gInstance;
}

void Settings::destroyInstance() {
    // The lock covers the pointer, not its users: pointers handed out earlier dangle after the
    // delete.
    std::lock_guard<std::mutex> lock(gInstanceMutex);
    delete gInstance;
    gInstance = nullptr;
}

Settings::Settings() {
    FileUtils* files = FileUtils::getInstance();
    // Fixed here for the life of the instance, so moving the writable folder later does not move
    // the file.
    filePath = files->getWritablePath() + kFileName;
    files->removeStaleTemporaries(files->getWritablePath(), kFileName);
    // No file yet is the first launch, not a fault, so it is not logged; a
    // file that does not parse is logged once by the reader and starts empty.
    if (files->isFileExist(filePath)) {
        values = files->getValueMapFromFile(filePath);
        return;
    }
    std::error_code ec;
    // With an error_code this call does not throw, and a missing file gives a status for which
    // exists is false, so a first launch stays silent.
    const std::filesystem::file_status there = std::filesystem::status(filePath, ec);
    if (std::filesystem::exists(there)) {
        log("Settings: '%s' is %s; the settings start empty and cannot be saved", filePath.c_str(),
            std::filesystem::is_directory(there) ? "a directory, not a file" : "not a regular file");
    }
}

// The caller must hold the mutex and finish with the pointer before unlocking, since it points
// into the map.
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
    // The type counts too: storing integer 1 over a stored true replaces the value and saves.
    if (slot.getType() == value.getType() && slot == value) return;
    slot = std::move(value);
    // Saving under the lock keeps file writes in the order of the changes.
    save();
}

void Settings::save() const {
    // The writer renames a finished temporary over the file, so an interrupted
    // save leaves the previous file whole; a failure is logged by the writer.
    FileUtils::getInstance()->writeValueMapToFile(values, filePath);
}

}  // namespace engine
