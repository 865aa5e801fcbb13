#pragma once

#include <mutex>
#include <string>

#include "engine/base/Value.h"

namespace engine {

/// The persistent key-value store: a few typed values the game keeps between
/// launches. It lives in the writable folder as "settings.plist" (an XML
/// plist), read once when the instance is made and written through, atomically,
/// on every change. A value stored as one kind reads as another through the
/// Value conversions. Safe to call from any thread.
class Settings {
public:
    static constexpr const char* kFileName = "settings.plist";

    /// Makes the instance on first use, reading the file from the writable
    /// folder of that moment. A corrupt file is logged and read as empty. The
    /// temporaries that interrupted saves left there (".settings.plist.tmp.<pid>.<n>",
    /// of this process or of one that is gone) are removed.
    static Settings* getInstance();
    /// Drops the instance (tests); nothing is lost, every change is already on disk.
    static void destroyInstance();

    float getFloatForKey(const std::string& key, float defaultValue = 0.0f) const;
    int getIntegerForKey(const std::string& key, int defaultValue = 0) const;
    bool getBoolForKey(const std::string& key, bool defaultValue = false) const;
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "") const;

    /// Each setter stores the value and rewrites the file when it changed.
    void setFloatForKey(const std::string& key, float value);
    void setIntegerForKey(const std::string& key, int value);
    void setBoolForKey(const std::string& key, bool value);
    void setStringForKey(const std::string& key, const std::string& value);

    bool hasKey(const std::string& key) const;
    /// Removes one key (and rewrites the file when it was there).
    void deleteValueForKey(const std::string& key);
    /// The full path of the file the store writes.
    const std::string& getFilePath() const { return filePath; }

private:
    Settings();

    const Value* find(const std::string& key) const;
    void store(const std::string& key, Value value);
    void save() const;

    mutable std::mutex mutex;
    std::string filePath;
    ValueMap values;
};

}  // namespace engine
