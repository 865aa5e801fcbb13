#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/armature/ArmatureData.h"
#include "engine/armature/MovementData.h"

namespace engine {

/// The registry of armature files. Registering a file makes every armature and
/// animation in it known by name; removing the file forgets them. Armatures
/// already made keep their own share of the data, so removing a file while one
/// of its armatures is on screen is safe. Engine thread only.
class ArmatureDataManager {
public:
    static ArmatureDataManager* getInstance();
    /// Forgets every file (tests start afresh).
    static void destroyInstance();

    /// Reads and registers an ".ExportJson" file (found through FileUtils), synchronously.
    /// False and one log line when the file is missing or malformed; nothing is registered then.
    /// Registering a path again reads it again. A name that another file defined
    /// is taken over by the newer file.
    bool addArmatureFileInfo(const std::string& path);
    /// Forgets the names that `path` registered (and still owns). Unknown paths are ignored.
    void removeArmatureFileInfo(const std::string& path);

    /// The registered skeleton `name`, or null.
    std::shared_ptr<const ArmatureData> getArmatureData(const std::string& name) const;
    /// The movements registered for armature `name`, or null.
    std::shared_ptr<const AnimationData> getAnimationData(const std::string& name) const;
    bool isFileRegistered(const std::string& path) const { return files.count(path) != 0; }

private:
    ArmatureDataManager() = default;

    struct Entry {
        std::string path;
        std::shared_ptr<const ArmatureData> armature;
        std::shared_ptr<const AnimationData> animation;
    };
    std::map<std::string, Entry> entries;
    /// Path → the names it registered.
    std::map<std::string, std::vector<std::string>> files;
};

}  // namespace engine
