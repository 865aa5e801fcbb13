/*
 * Looks up texts and lists for cupcake flavours in a plist loaded with the single instance. A
 * flavour number is turned into a name through names, the name selects a dictionary, and lookup()
 * finds the key in it. The getStringByTag() and getStringsByTag() calls use the number last given
 * to setFlavor(), or 1 before that, while the choose lists go through all nine flavours regardless
 * of it.
 */
#include "game/data/Flavor.h"

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "game/data/FlavorType.h"

namespace {

constexpr char kCatalogue[] = "plist/flavorPlist.plist";
constexpr int kFlavourCount = 9;

}  // namespace

Flavor* Flavor::instance = nullptr;

Flavor* Flavor::getInstance() {
    if (!instance) instance = new Flavor();
    return instance;
}

void Flavor::destroyInstance() {
    delete instance;
    // Resetting to null is what makes the next getInstance() build a new object, whose chosen
    // flavour is 1 again.
    instance = nullptr;
}

Flavor::Flavor() : flavorMap(engine::FileUtils::getInstance()->getValueMapFromFile(kCatalogue)) {}

// The number is not checked here; one outside 0 to 8 shows up later, when flavourDictionary() logs
// it and the lookup answers empty.
void Flavor::setFlavor(int flavour) { chosenFlavor = flavour; }

int Flavor::getFlavor() { return chosenFlavor; }

const engine::ValueMap* Flavor::flavourDictionary(int number) const {
    // This test guards the names[number] index below, and lookup() relies on it too when it logs
    // the flavour's name.
    if (number < 0 || number >= kFlavourCount) {
        engine::log("Flavor: no flavour number %d", number);
        return nullptr;
    }
    auto it = flavorMap.find(names[number]);
    if (it == flavorMap.end()) {
        engine::log("Flavor: the catalogue has no flavour \"%s\"", names[number].c_str());
        return nullptr;
    }
    if (it->second.getType() != engine::Value::Type::MAP) {
        engine::log("Flavor: flavour \"%s\" is not a dictionary", names[number].c_str());
        return nullptr;
    }
    return &it->second.asValueMap();
}

const engine::Value* Flavor::lookup(int number, const std::string& key) const {
    const engine::ValueMap* dictionary = flavourDictionary(number);
    if (!dictionary) return nullptr;
    auto it = dictionary->find(key);
    if (it == dictionary->end()) {
        engine::log("Flavor: flavour \"%s\" has no key \"%s\"", names[number].c_str(), key.c_str());
        return nullptr;
    }
    return &it->second;
}

std::string Flavor::stringOf(int number, const std::string& key) const {
    const engine::Value* value = lookup(number, key);
    if (!value) return "";
    const engine::Value::Type type = value->getType();
    // Only containers are refused; a number, for example, is passed to asString() and comes back
    // as text.
    if (type == engine::Value::Type::VECTOR || type == engine::Value::Type::MAP) {
        engine::log("Flavor: \"%s\" of flavour \"%s\" is not a string", key.c_str(), names[number].c_str());
        return "";
    }
    return value->asString();
}

std::vector<std::string> Flavor::stringOfEach(const std::string& key) const {
    std::vector<std::string> out;
    // A failed lookup still adds "", so a missing flavour 3 leaves entry 3 empty and does not
    // shift entries 4 to 8.
    for (int i = 0; i < kFlavourCount; ++i) out.push_back(stringOf(i, key));
    return out;
}

std::string Flavor::getStringByTag(const std::string& key) {
    std::string value = stringOf(chosenFlavor, key);
    engine::log("path==%s", value.c_str());
    return value;
}

std::vector<std::string> Flavor::getStringsByTag(const std::string& key) {
    std::vector<std::string> out;
    const engine::Value* value = lookup(chosenFlavor, key);
    if (!value) return out;
    if (value->getType() != engine::Value::Type::VECTOR) {
        // Indexing names here stays in bounds, because lookup() returns a value only for a number
        // from 0 to 8.
        engine::log("Flavor: \"%s\" of flavour \"%s\" is not an array", key.c_str(), names[chosenFlavor].c_str());
        return out;
    }
    for (const engine::Value& element : value->asValueVector()) out.push_back(element.asString());
    return out;
}

std::vector<std::string> Flavor::getChoosePath() { return stringOfEach("choosePath"); }

std::vector<std::string> Flavor::getChoosePoint() { return stringOfEach("choosePoint"); }
