#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Value;
using ValueVector = std::vector<Value>;
using ValueMap = std::map<std::string, Value>;

/// A property-list value: nothing, bool, int, float/double, string, array or
/// dictionary. The as-conversions never fail: a value of another kind converts
/// as sensibly as it can (a numeric string to a number, a number to its text),
/// and an array or dictionary asked of another kind gives an empty one.
class Value {
public:
    enum class Type { NONE, BOOLEAN, INTEGER, FLOAT, DOUBLE, STRING, VECTOR, MAP };

    Value();
    explicit Value(bool v);
    explicit Value(int v);
    explicit Value(float v);
    explicit Value(double v);
    explicit Value(const char* v);
    explicit Value(std::string v);
    explicit Value(ValueVector v);
    explicit Value(ValueMap v);
    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(const Value& other);
    Value& operator=(Value&& other) noexcept;
    ~Value();

    Type getType() const { return type; }
    bool isNull() const { return type == Type::NONE; }

    bool asBool() const;
    int asInt() const;
    float asFloat() const;
    double asDouble() const;
    std::string asString() const;
    /// The array, or an empty one for another kind.
    const ValueVector& asValueVector() const;
    ValueVector& asValueVector();
    /// The dictionary, or an empty one for another kind.
    const ValueMap& asValueMap() const;
    ValueMap& asValueMap();

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    static const Value Null;

private:
    void reset();
    void copyFrom(const Value& other);

    Type type = Type::NONE;
    bool boolValue = false;
    int intValue = 0;
    double doubleValue = 0.0;
    std::string stringValue;
    std::unique_ptr<ValueVector> vectorValue;
    std::unique_ptr<ValueMap> mapValue;
};

}  // namespace engine
