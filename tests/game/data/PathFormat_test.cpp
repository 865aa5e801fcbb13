/*
 * Checks PathFormat, which puts one number into a printf-style path. A format is accepted only
 * when it holds exactly one plain integer conversion; otherwise fill returns the text unchanged
 * and logs it. One parameterised test runs over a table, and isValid and fill have to agree on
 * each row.
 */
#include "game/data/PathFormat.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/LogCapture.h"

namespace {

struct FillCase {
    const char* name;
    std::string format;
    int number;
    std::string expected;
    bool filled;
};

class PathFormatFill : public ::testing::TestWithParam<FillCase> {
protected:
    testing_support::LogCapture log;
};

TEST_P(PathFormatFill, FillsExactlyOneIntegerConversionAndRefusesTheRest) {
    const FillCase& c = GetParam();
    EXPECT_EQ(PathFormat::isValid(c.format), c.filled);
    EXPECT_EQ(PathFormat::fill(c.format, c.number), c.expected);
    // A refused format is named in one log line; a filled one logs nothing.
    EXPECT_EQ(log.count("left unformatted"), c.filled ? 0 : 1);
}

// The filled rows keep printf's meaning: %02d turns 5 into 05, %x turns 255 into ff, and %%
// becomes a single percent sign without counting as a conversion. The refused rows would make
// printf read an argument that was not passed or has another type, write through a pointer, or pad
// to an enormous length. A text with no conversion is refused too, even though it comes back as it
// was.
const FillCase kFillCases[] = {
    {"plain", "PNG/candy/candy_%d.png", 7, "PNG/candy/candy_7.png", true},
    {"spaces in the path", "PNG/decoration/Paper cups/paper-cups_%d.png", 0,
     "PNG/decoration/Paper cups/paper-cups_0.png", true},
    {"negative", "item_%d.png", -3, "item_-3.png", true},
    {"i conversion", "item_%i.png", 12, "item_12.png", true},
    {"zero padded", "frame_%02d.png", 5, "frame_05.png", true},
    {"precision", "frame_%.3d.png", 5, "frame_005.png", true},
    {"hex", "tile_%x.png", 255, "tile_ff.png", true},
    {"percent signs around", "100%%/item_%d_%%.png", 4, "100%/item_4_%.png", true},
    {"conversion first", "%d.png", 9, "9.png", true},
    {"largest number", "n%d", 2147483647, "n2147483647", true},
    {"no conversion", "PNG/cream.png", 3, "PNG/cream.png", false},
    {"only a percent sign", "100%%.png", 3, "100%%.png", false},
    {"empty", "", 3, "", false},
    {"a string conversion", "PNG/%s.png", 3, "PNG/%s.png", false},
    {"two conversions", "PNG/%d_%d.png", 3, "PNG/%d_%d.png", false},
    {"an int and a string", "%d%s", 3, "%d%s", false},
    {"write-back conversion", "a%nb%d", 3, "a%nb%d", false},
    {"length modifier", "item_%ld.png", 3, "item_%ld.png", false},
    {"star width", "item_%*d.png", 3, "item_%*d.png", false},
    {"huge width", "item_%999999999d.png", 3, "item_%999999999d.png", false},
    {"huge precision", "item_%.100d.png", 3, "item_%.100d.png", false},
    {"float conversion", "item_%f.png", 3, "item_%f.png", false},
    {"pointer conversion", "item_%p.png", 3, "item_%p.png", false},
    {"positional argument", "item_%1$d.png", 3, "item_%1$d.png", false},
    {"trailing percent", "item_%d%", 3, "item_%d%", false},
    {"alternate form on a decimal", "item_%#d.png", 3, "item_%#d.png", false},
};

INSTANTIATE_TEST_SUITE_P(Formats, PathFormatFill, ::testing::ValuesIn(kFillCases),
                         [](const ::testing::TestParamInfo<FillCase>& info) {
                             std::string name = info.param.name;
                             // gtest allows only letters, digits and underscores in these names,
                             // so "i conversion" becomes "i_conversion". Names must also stay
                             // distinct after this replacement.
                             for (char& ch : name) {
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             }
                             return name;
                         });

}  // namespace
