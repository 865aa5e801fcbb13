/*
 * Keeps two maps in step: one from an armature's name to its shared data and owning path, the
 * other from a path to the names it registered. Adding a file parses it completely before either
 * map changes, then drops the path's earlier names and stores the new ones. Lookups hand out
 * shared pointers, so erasing an entry does not free data a caller still holds.
 */
#include "engine/armature/ArmatureDataManager.h"

#include "engine/armature/detail/ArmatureFileParser.h"
#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {
ArmatureDataManager* instance = nullptr;
}

ArmatureDataManager* ArmatureDataManager::getInstance() {
    if (!instance) instance = new ArmatureDataManager();
    return instance;
}

void ArmatureDataManager::destroyInstance() {
    delete instance;
    instance = nullptr;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& path) {
    FileUtils* fu = FileUtils::getInstance();
    if (fu->fullPathForFilename(path).empty()) {
        log("armature: file not found: %s", path.c_str());
        return false;
    }
    std::string text = fu->getStringFromFile(path);
    detail::ArmatureFileContents contents;
    if (!detail::parseArmatureFile(text, path, contents)) return false;

    // Runs after the parse has succeeded, so a failed reload leaves the path's earlier
    // registration as it was.
    removeArmatureFileInfo(path);
    std::vector<std::string>& names = files[path];
    for (ArmatureData& a : contents.armatures) {
        Entry& e = entries[a.name];
        e.path = path;
        // The entry may have belonged to another file; its old movements must not be paired with
        // the new skeleton.
        e.animation.reset();
        // The name is copied before the move below empties `a`.
        names.push_back(a.name);
        e.armature = std::make_shared<const ArmatureData>(std::move(a));
    }
    for (AnimationData& anim : contents.animations) {
        auto it = entries.find(anim.armature);
        if (it == entries.end() || it->second.path != path) {
            log("armature: %s: movements for unknown armature \"%s\" are ignored", path.c_str(),
                anim.armature.c_str());
            continue;
        }
        it->second.animation = std::make_shared<const AnimationData>(std::move(anim));
    }
    return true;
}

void ArmatureDataManager::removeArmatureFileInfo(const std::string& path) {
    auto file = files.find(path);
    if (file == files.end()) return;
    for (const std::string& name : file->second) {
        // A name that occurs twice in the list is erased the first time and simply not found the
        // second.
        auto it = entries.find(name);
        // A later file may have taken the name over; that one stays.
        if (it != entries.end() && it->second.path == path) entries.erase(it);
    }
    files.erase(file);
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::getArmatureData(const std::string& name) const {
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : it->second.armature;
}

std::shared_ptr<const AnimationData> ArmatureDataManager::getAnimationData(const std::string& name) const {
    auto it = entries.find(name);
    return it == entries.end() ? nullptr : it->second.animation;
}

}  // namespace engine
