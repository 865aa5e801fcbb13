/*
 * Checks the small numeric helpers: clamping, interpolation, and random numbers, subsets and
 * splits. The random tests seed with srand48, so each run draws the same values, and they check
 * properties such as order, size and sum over many draws.
 */
#include "game/data/MathHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "tests/support/LogCapture.h"

namespace {

TEST(MathHelpers, ClampAndLerp) {
    struct Case {
        float value, min, max, expected;
    };
    // With the bounds reversed the max argument wins: 5 and -5 between 10 and 0 both give 0.
    const Case cases[] = {{5, 0, 10, 5}, {-1, 0, 10, 0}, {11, 0, 10, 10}, {5, 10, 0, 0}, {-5, 10, 0, 0}};
    for (const Case& c : cases) {
        float v = c.value;
        clamp(v, c.min, c.max);
        EXPECT_EQ(v, c.expected) << c.value << " in [" << c.min << ", " << c.max << "]";
    }
    float nan = std::nanf("");
    clamp(nan, 0, 1);
    EXPECT_TRUE(std::isnan(nan));

    // The factor is held to 0 to 1; without that, 2.0 would give 6 and -1.0 would give 0.
    EXPECT_EQ(lerp(2, 4, 0.5f), 3.0f);
    EXPECT_EQ(lerp(2, 4, 2.0f), 4.0f);
    EXPECT_EQ(lerp(2, 4, -1.0f), 2.0f);
}

TEST(MathHelpers, RandomIntStaysInItsRangeAndAnEmptyRangeAnswersMin) {
    srand48(7);
    for (int i = 0; i < 1000; ++i) {
        int v = randomInt(-3, 4);
        ASSERT_TRUE(inRange(v, -3, 4)) << v;
    }
    EXPECT_EQ(randomInt(5, 5), 5);
    testing_support::LogCapture logs;
    EXPECT_EQ(randomInt(9, 2), 9);
    EXPECT_TRUE(logs.contains("randomInt: empty range"));
}

TEST(MathHelpers, RandomSubsetIsAscendingDistinctAndSized) {
    srand48(11);
    std::vector<int> out;
    randomSubset(3, 1, 3, out);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3}));
    // Both ends belong to the range, so 1 to 4 holds four numbers, and asking for ten gives those
    // four.
    randomSubset(10, 1, 4, out);
    EXPECT_EQ(out, (std::vector<int>{1, 2, 3, 4}));
    randomSubset(0, 1, 4, out);
    EXPECT_TRUE(out.empty());
    randomSubset(-2, 1, 4, out);
    EXPECT_TRUE(out.empty());
    randomSubset(2, 5, 1, out);
    EXPECT_TRUE(out.empty());
    for (int i = 0; i < 200; ++i) {
        randomSubset(3, 0, 9, out);
        ASSERT_EQ(out.size(), 3u);
        EXPECT_TRUE(out[0] < out[1] && out[1] < out[2]);
    }
}

TEST(MathHelpers, RandomSplitAddsUpToTheTotal) {
    srand48(3);
    std::vector<int> out;
    randomSplit(7, 1, out);
    EXPECT_EQ(out, (std::vector<int>{7}));
    // Zero parts is treated as one part, so the total is not lost.
    randomSplit(7, 0, out);
    EXPECT_EQ(out, (std::vector<int>{7}));
    randomSplit(0, 4, out);
    EXPECT_EQ(out, (std::vector<int>{0, 0, 0, 0}));
    for (int i = 0; i < 200; ++i) {
        randomSplit(20, 5, out);
        ASSERT_EQ(out.size(), 5u);
        EXPECT_EQ(std::accumulate(out.begin(), out.end(), 0), 20);
        for (int part : out) EXPECT_GE(part, 0);
    }
    testing_support::LogCapture logs;
    randomSplit(-4, 3, out);
    // A negative total is not split: it comes back whole as a single part, although three were
    // asked for.
    EXPECT_EQ(out, (std::vector<int>{-4}));
    EXPECT_TRUE(logs.contains("randomSplit: negative total"));
}

TEST(MathHelpers, PlatformRandIsTheSame48BitSequence) {
    srand48(42);
    long a = lrand48();
    long b = lrand48();
    srand48(42);
    EXPECT_EQ(rand(), a);
    // Getting the second value here shows that rand() moved the same generator state on by one
    // step.
    EXPECT_EQ(lrand48(), b);
}

}  // namespace
