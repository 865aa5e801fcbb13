/*
 * Checks how Value converts between kinds, what its container accessors give when the value holds
 * something else, and that a copy shares no nested container with its source.
 */
#include "engine/base/Value.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>

using engine::Value;
using engine::ValueMap;
using engine::ValueVector;

namespace {

TEST(Value, ConvertsBetweenKindsAndSaturatesOutOfRangeNumbers) {
    struct Case {
        Value value;
        int asInt;
        std::string asString;
    };
    // Doubles are cut toward zero (2.75 gives 2), NaN gives 0, and numbers beyond int, even when
    // held as text, stop at INT_MAX or INT_MIN.
    const Case cases[] = {
        {Value(42), 42, "42"},
        {Value(2.75), 2, "2.75"},
        {Value("17"), 17, "17"},
        {Value(true), 1, "true"},
        {Value(1e12), INT_MAX, "1e+12"},
        {Value(-1e12), INT_MIN, "-1e+12"},
        {Value(std::nan("")), 0, "nan"},
        {Value("99999999999"), INT_MAX, "99999999999"},
        {Value(), 0, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.asInt(), c.asInt) << c.asString;
        EXPECT_EQ(c.value.asString(), c.asString);
    }
}

TEST(Value, ContainersAskedOfAnotherKindAreEmptyAndCopiesAreDeep) {
    const Value text("x");
    EXPECT_TRUE(text.asValueMap().empty());
    EXPECT_TRUE(text.asValueVector().empty());

    ValueMap inner{{"k", Value(1)}};
    Value original(ValueMap{{"inner", Value(inner)}, {"list", Value(ValueVector{Value(1), Value("two")})}});
    Value copy = original;
    // The write goes two maps deep, so a copy that shared just the inner map would turn original's
    // 1 into 2.
    copy.asValueMap()["inner"].asValueMap()["k"] = Value(2);
    EXPECT_EQ(original.asValueMap().at("inner").asValueMap().at("k").asInt(), 1);
    EXPECT_EQ(copy.asValueMap().at("list").asValueVector().at(1).asString(), "two");
    EXPECT_NE(copy, original);
}

}  // namespace
