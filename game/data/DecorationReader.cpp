/*
 * Answers questions about decoration categories from a plist that is read when the single reader
 * is built. A lookup narrows step by step: category() finds the dictionary, field() the value in
 * it, and stringField() or intField() checks its kind. The step that fails writes the log line,
 * and the steps after it pass null or false on silently. Pointers passed between the steps point
 * into decorationMap, which no method changes after construction, so they hold until
 * destroyInstance().
 */
#include "game/data/DecorationReader.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "engine/base/Log.h"
#include "engine/io/FileUtils.h"
#include "framework/TrellisHelper.h"
#include "game/data/PathFormat.h"

namespace {

constexpr char kCatalogue[] = "plist/decoration.plist";

// The holder is a function-local static: it is built on first use and frees the reader at program
// exit if destroyInstance() has not done so before.
std::unique_ptr<DecorationReader>& slot() {
    static std::unique_ptr<DecorationReader> reader;
    return reader;
}

/// A whole number that fits an int, from a number or a numeric string.
bool toInt(const engine::Value& value, int& out) {
    // Kinds without a case here, such as dictionaries and arrays, are refused by the default
    // branch, and out is then left untouched.
    switch (value.getType()) {
        case engine::Value::Type::INTEGER: out = value.asInt(); return true;
        case engine::Value::Type::FLOAT:
        case engine::Value::Type::DOUBLE:
        case engine::Value::Type::STRING: {
            double d = value.asDouble();
            if (value.getType() == engine::Value::Type::STRING) {
                // The whole text must be the number ("many" is not 0).
                const std::string text = value.asString();
                char* end = nullptr;
                d = std::strtod(text.c_str(), &end);
                // strtod stops at the first character it cannot use, so "12a" leaves end on the
                // 'a' and is refused. Empty text leaves end on the terminator, just like a full
                // match, and therefore needs its own test.
                if (text.empty() || *end != '\0') return false;
            }
            // The engine's own conversion of an out-of-range double is undefined.
            if (!std::isfinite(d) || d != std::floor(d) || d < double(INT_MIN) || d > double(INT_MAX)) return false;
            // The checks above make this cast exact: "3" and "3.0" both give 3, while "3.5" has
            // already failed the floor test.
            out = static_cast<int>(d);
            return true;
        }
        default: return false;
    }
}

}  // namespace

DecorationReader* DecorationReader::getInstance() {
    // Built here, not in slot(): the constructor is private.
    if (!slot()) slot().reset(new DecorationReader());
    return slot().get();
}

// Pointers obtained earlier from getInstance(), and those into its catalogue, dangle after this
// call.
void DecorationReader::destroyInstance() { slot().reset(); }

DecorationReader::DecorationReader()
    : decorationMap(engine::FileUtils::getInstance()->getValueMapFromFile(kCatalogue)) {}

const engine::ValueMap* DecorationReader::category(const std::string& key) const {
    auto it = decorationMap.find(key);
    if (it == decorationMap.end()) {
        engine::log("DecorationReader: the catalogue has no category \"%s\"", key.c_str());
        return nullptr;
    }
    // The kind is tested before asValueMap(), so that the map is taken only from a value that
    // holds one.
    if (it->second.getType() != engine::Value::Type::MAP) {
        engine::log("DecorationReader: category \"%s\" is not a dictionary", key.c_str());
        return nullptr;
    }
    return &it->second.asValueMap();
}

const engine::Value* DecorationReader::field(const std::string& key, const std::string& name) const {
    const engine::ValueMap* dictionary = category(key);
    if (!dictionary) return nullptr;
    auto it = dictionary->find(name);
    if (it == dictionary->end()) {
        engine::log("DecorationReader: category \"%s\" has no \"%s\"", key.c_str(), name.c_str());
        return nullptr;
    }
    return &it->second;
}

bool DecorationReader::stringField(const std::string& key, const std::string& name, std::string& out) const {
    // Clearing first means that a failed lookup leaves "", which lets callers ignore the returned
    // bool.
    out.clear();
    const engine::Value* value = field(key, name);
    if (!value) return false;
    // Stricter than toInt(): a number stored here is refused, whereas toInt() also takes numbers
    // written as text.
    if (value->getType() != engine::Value::Type::STRING) {
        engine::log("DecorationReader: \"%s\" of category \"%s\" is not a string", name.c_str(), key.c_str());
        return false;
    }
    out = value->asString();
    return true;
}

namespace {

/// The int under `name`, or false (and one log line).
bool intField(const engine::Value* value, const std::string& key, const char* name, int& out) {
    // A null value was already logged by field(), so no second line is written.
    if (!value) return false;
    if (!toInt(*value, out)) {
        engine::log("DecorationReader: \"%s\" of category \"%s\" is not a whole number", name, key.c_str());
        return false;
    }
    return true;
}

}  // namespace

std::vector<std::string> DecorationReader::fillAll(const std::string& key, const std::string& formatField) const {
    std::vector<std::string> out;
    int start = 0;
    int end = 0;
    if (!intField(field(key, "startIndex"), key, "startIndex", start)) return out;
    if (!intField(field(key, "endIndex"), key, "endIndex", end)) return out;
    // A reversed range, such as 5 to 4, is a plain empty list and is not logged.
    if (end < start) return out;
    // Both ends count, so 1 to 12 gives 12 items. The 64-bit arithmetic matters because a range
    // from INT_MIN to INT_MAX would overflow an int.
    const int64_t count = int64_t(end) - int64_t(start) + 1;
    // Must come before the list is built or reserved, since the count is taken straight from the
    // catalogue.
    if (count > kMaxItems) {
        engine::log("DecorationReader: category \"%s\" names %lld items, more than %d", key.c_str(),
                    static_cast<long long>(count), kMaxItems);
        return out;
    }
    std::string format;
    if (!stringField(key, formatField, format)) return out;
    if (!PathFormat::isValid(format)) {
        // One line for the whole list; every entry is the text as it stands.
        engine::log("DecorationReader: \"%s\" of category \"%s\" is not a one-number format: \"%s\"",
                    formatField.c_str(), key.c_str(), format.c_str());
        return std::vector<std::string>(size_t(count), format);
    }
    out.reserve(size_t(count));
    // int64_t: end may be INT_MAX.
    for (int64_t i = start; i <= end; ++i) out.push_back(PathFormat::fill(format, int(i)));
    return out;
}

std::vector<std::string> DecorationReader::getIconPath(const std::string& key) { return fillAll(key, "iconPath"); }

std::vector<std::string> DecorationReader::getDecPaths(const std::string& key) { return fillAll(key, "decPath"); }

std::string DecorationReader::getDecPath(const std::string& key, int index) {
    int start = 0;
    if (!intField(field(key, "startIndex"), key, "startIndex", start)) return "";
    // With startIndex 1, index 0 is item 1 and index 4 is item 5. The sum is made in 64 bits, so a
    // result outside int is caught below instead of overflowing.
    const int64_t number = int64_t(start) + int64_t(index);
    if (number < INT_MIN || number > INT_MAX) {
        engine::log("DecorationReader: item %d of category \"%s\" has no number", index, key.c_str());
        return "";
    }
    std::string format;
    if (!stringField(key, "decPath", format)) return "";
    return PathFormat::fill(format, int(number));
}

std::string DecorationReader::getCategoryIcon(const std::string& key) {
    std::string path;
    stringField(key, "categoryIcon", path);
    return path;
}

std::string DecorationReader::getCategoryIcon_h(const std::string& key) {
    std::string path;
    stringField(key, "categoryIcon_h", path);
    return path;
}

int DecorationReader::getZorder(const std::string& key) {
    int z = 0;
    return intField(field(key, "zorder"), key, "zorder", z) ? z : 0;
}

engine::Vec2 DecorationReader::getPosition(const std::string& key) {
    std::string text;
    if (!stringField(key, "position", text)) return engine::Vec2(0.0f, 0.0f);
    return TrellisHelper::stringToPoint(text, ",");
}
