/*
 * Implements a tagged value in which `type` decides which of the other fields counts. Numbers and
 * text sit in the object itself, while an array or dictionary is a heap container owned by one
 * value, so copies are deep and moves hand the container over. A VECTOR or MAP tag goes with a
 * non-null pointer, which comparison and the non-const accessors rely on. Const conversions fall
 * back to a default for kinds they cannot convert, whereas the non-const container accessors
 * change the value's kind.
 */
#include "engine/base/Value.h"

#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine {

const Value Value::Null;

namespace {
// The const accessors return references to these when there is no container, so they must outlive
// the call.
const ValueVector kEmptyVector;
const ValueMap kEmptyMap;

/// A double as an int, saturating at the int range (NaN is 0): a plain
/// conversion of an out-of-range value is undefined behaviour.
int toIntSaturated(double v) {
    // NaN fails both comparisons below and would reach the cast.
    if (std::isnan(v)) return 0;
    if (v >= 2147483647.0) return INT_MAX;
    if (v <= -2147483648.0) return INT_MIN;
    // The fraction is cut toward zero: 2.9 gives 2 and -2.9 gives -2.
    return static_cast<int>(v);
}

// Keeps six significant digits, so 1234567.0 becomes "1.23457e+06" and the text may not convert
// back to the same number.
std::string formatNumber(double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%g", v);
    return buf;
}
}  // namespace

Value::Value() = default;
Value::Value(bool v) : type(Type::BOOLEAN), boolValue(v) {}
Value::Value(int v) : type(Type::INTEGER), intValue(v) {}
// A float is widened into `doubleValue` without loss; only the tag tells it from a double.
Value::Value(float v) : type(Type::FLOAT), doubleValue(v) {}
Value::Value(double v) : type(Type::DOUBLE), doubleValue(v) {}
// Null becomes an empty string, which is still of type STRING and so not `isNull`.
Value::Value(const char* v) : type(Type::STRING), stringValue(v ? v : "") {}
Value::Value(std::string v) : type(Type::STRING), stringValue(std::move(v)) {}
Value::Value(ValueVector v) : type(Type::VECTOR), vectorValue(std::make_unique<ValueVector>(std::move(v))) {}
Value::Value(ValueMap v) : type(Type::MAP), mapValue(std::make_unique<ValueMap>(std::move(v))) {}
Value::Value(const Value& other) { copyFrom(other); }
Value::Value(Value&& other) noexcept
    : type(other.type),
      boolValue(other.boolValue),
      intValue(other.intValue),
      doubleValue(other.doubleValue),
      stringValue(std::move(other.stringValue)),
      vectorValue(std::move(other.vectorValue)),
      mapValue(std::move(other.mapValue)) {
    // The source has lost its container, so leaving its VECTOR or MAP tag would let an accessor
    // dereference a null pointer.
    other.type = Type::NONE;
}
Value& Value::operator=(const Value& other) {
    if (this != &other) {
        // Copying first keeps this correct when `other` is an element inside this value's own
        // container, which the assignment destroys. If the copy throws, this value is unchanged.
        Value copy(other);
        *this = std::move(copy);
    }
    return *this;
}
Value& Value::operator=(Value&& other) noexcept {
    if (this != &other) {
        type = other.type;
        boolValue = other.boolValue;
        intValue = other.intValue;
        doubleValue = other.doubleValue;
        stringValue = std::move(other.stringValue);
        vectorValue = std::move(other.vectorValue);
        mapValue = std::move(other.mapValue);
        other.type = Type::NONE;
    }
    return *this;
}
Value::~Value() = default;

void Value::copyFrom(const Value& other) {
    type = other.type;
    boolValue = other.boolValue;
    intValue = other.intValue;
    doubleValue = other.doubleValue;
    stringValue = other.stringValue;
    // Copying the container copies its elements through this same function, so nested arrays and
    // dictionaries are cloned at every depth.
    vectorValue = other.vectorValue ? std::make_unique<ValueVector>(*other.vectorValue) : nullptr;
    mapValue = other.mapValue ? std::make_unique<ValueMap>(*other.mapValue) : nullptr;
}

bool Value::asBool() const {
    switch (type) {
        case Type::BOOLEAN: return boolValue;
        case Type::INTEGER: return intValue != 0;
        case Type::FLOAT:
        case Type::DOUBLE: return doubleValue != 0.0;
        // The match is exact: "False" and "0.0" are true.
        case Type::STRING: return !(stringValue.empty() || stringValue == "0" || stringValue == "false");
        default: return false;
    }
}

int Value::asInt() const {
    switch (type) {
        case Type::BOOLEAN: return boolValue ? 1 : 0;
        case Type::INTEGER: return intValue;
        case Type::FLOAT:
        case Type::DOUBLE: return toIntSaturated(doubleValue);
        // Reads the leading whole number: "12px" gives 12 and "abc" gives 0. Going through the
        // saturating helper turns "3000000000" into INT_MAX.
        case Type::STRING: return toIntSaturated(static_cast<double>(std::strtoll(stringValue.c_str(), nullptr, 10)));
        default: return 0;
    }
}

double Value::asDouble() const {
    switch (type) {
        case Type::BOOLEAN: return boolValue ? 1.0 : 0.0;
        case Type::INTEGER: return intValue;
        case Type::FLOAT:
        case Type::DOUBLE: return doubleValue;
        // Also takes the leading number only, so "1.5x" gives 1.5, and text without one gives 0.
        case Type::STRING: return std::strtod(stringValue.c_str(), nullptr);
        default: return 0.0;
    }
}

float Value::asFloat() const { return static_cast<float>(asDouble()); }

std::string Value::asString() const {
    switch (type) {
        case Type::BOOLEAN: return boolValue ? "true" : "false";
        case Type::INTEGER: return std::to_string(intValue);
        case Type::FLOAT:
        case Type::DOUBLE: return formatNumber(doubleValue);
        case Type::STRING: return stringValue;
        default: return {};
    }
}

const ValueVector& Value::asValueVector() const { return vectorValue ? *vectorValue : kEmptyVector; }
ValueVector& Value::asValueVector() {
    // A value of another kind is replaced by an empty array, dropping its old content, so that the
    // caller can fill the returned reference in place.
    if (type != Type::VECTOR) {
        *this = Value(ValueVector{});
    }
    return *vectorValue;
}
const ValueMap& Value::asValueMap() const { return mapValue ? *mapValue : kEmptyMap; }
ValueMap& Value::asValueMap() {
    // As for arrays, another kind is lost here; use the const overload to look without changing.
    if (type != Type::MAP) {
        *this = Value(ValueMap{});
    }
    return *mapValue;
}

bool Value::operator==(const Value& other) const {
    // No conversion between kinds: INTEGER 1 differs from DOUBLE 1.0, and FLOAT 1 from DOUBLE 1.
    if (type != other.type) return false;
    switch (type) {
        case Type::NONE: return true;
        case Type::BOOLEAN: return boolValue == other.boolValue;
        case Type::INTEGER: return intValue == other.intValue;
        case Type::FLOAT:
        case Type::DOUBLE: return doubleValue == other.doubleValue;
        case Type::STRING: return stringValue == other.stringValue;
        // Compares the contents, not the pointers, and comes back to this operator for each pair
        // of elements it compares.
        case Type::VECTOR: return *vectorValue == *other.vectorValue;
        case Type::MAP: return *mapValue == *other.mapValue;
    }
    return false;
}

}  // namespace engine
