#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"

/// The flavour catalogue ("plist/flavorPlist.plist": one dictionary per
/// flavour name of `names`) and the flavour the player chose. Lookups answer
/// from the chosen flavour's dictionary. Nothing is ever inserted into the
/// catalogue: an absent flavour or key, or a value of the wrong kind, answers
/// empty and writes one log line. Engine thread only.
class Flavor {
public:
    /// The one catalogue, loaded on the first call and kept for the run.
    static Flavor* getInstance();
    /// Drops the instance (tests); the next getInstance reads the file again.
    static void destroyInstance();
    /// Null until the first getInstance.
    static Flavor* instance;

    /// Stores the flavour number as given (0 to 8 from the flavour choice).
    void setFlavor(int flavour);
    int getFlavor();

    /// The string under `key` in the chosen flavour; always logs "path==%s"
    /// with the answer. Formats come back unformatted.
    std::string getStringByTag(const std::string& key);
    /// The array of strings under `key` in the chosen flavour, in order.
    std::vector<std::string> getStringsByTag(const std::string& key);
    /// "choosePath" of flavours 0 to 8: always nine entries, "" for a flavour
    /// that lacks one, so that entry n stands for flavour n.
    std::vector<std::string> getChoosePath();
    /// "choosePoint" of flavours 0 to 8, as getChoosePath.
    std::vector<std::string> getChoosePoint();

private:
    Flavor();

    /// The dictionary of flavour `number`, or null (and one log line).
    const engine::ValueMap* flavourDictionary(int number) const;
    /// The value under `key` of flavour `number`, or null (and one log line).
    const engine::Value* lookup(int number, const std::string& key) const;
    std::string stringOf(int number, const std::string& key) const;
    std::vector<std::string> stringOfEach(const std::string& key) const;

    engine::ValueMap flavorMap;
    int chosenFlavor = 1;
};
