#pragma once

#include <string>
#include <vector>

#include "engine/base/Value.h"
#include "engine/math/Vec2.h"

/// The decoration catalogue ("plist/decoration.plist"), answered by category
/// key. A category's list holds the items startIndex to endIndex (inclusive);
/// list position k is item number startIndex + k, and the path formats are
/// filled with that number through PathFormat::fill. An absent category or
/// key, or a value of the wrong kind, answers empty (or 0) with one log line;
/// nothing is ever inserted into the catalogue. Engine thread only.
class DecorationReader {
public:
    /// Longer item ranges are refused (empty list, one log line): no category
    /// holds that many, and the list would only exhaust memory.
    static constexpr int kMaxItems = 10000;

    /// The one reader; the first call loads the catalogue.
    static DecorationReader* getInstance();
    /// Drops the reader (tests); the next getInstance reads the file again.
    static void destroyInstance();

    /// The list icons of the category, items startIndex to endIndex in order;
    /// empty when endIndex < startIndex.
    std::vector<std::string> getIconPath(const std::string& key);
    /// The picture of list position `index`, item startIndex + index. No upper
    /// bound: a position past the list names a number past endIndex.
    std::string getDecPath(const std::string& key, int index);
    /// The pictures of the whole list, as getIconPath.
    std::vector<std::string> getDecPaths(const std::string& key);
    std::string getCategoryIcon(const std::string& key);
    std::string getCategoryIcon_h(const std::string& key);
    /// The z order of a sprite made for the category; 0 when absent.
    int getZorder(const std::string& key);
    /// The "x,y" position, in design points; (0, 0) when absent.
    engine::Vec2 getPosition(const std::string& key);

private:
    DecorationReader();

    /// The category's dictionary, or null (and one log line).
    const engine::ValueMap* category(const std::string& key) const;
    /// The value under `field` of the category, or null (and one log line).
    const engine::Value* field(const std::string& key, const std::string& field) const;
    /// The string under `name` of the category, or false (and one log line).
    bool stringField(const std::string& key, const std::string& name, std::string& out) const;
    /// The formats filled for every item of the category.
    std::vector<std::string> fillAll(const std::string& key, const std::string& formatField) const;

    engine::ValueMap decorationMap;
};
