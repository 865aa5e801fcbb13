/*
 * Draws the sample photo at 120 by 160 and checks its RGBA bytes: full alpha, more than eight
 * colours and a skin tone at the centre. A size of 8 by 8 yields no pixels.
 */
#include "android/desktop/SamplePhoto.h"

#include <gtest/gtest.h>

#include <set>

namespace {

TEST(SamplePhoto, IsAnOpaquePictureOfTheAskedSizeWithAFaceInTheMiddle) {
    auto pixels = android::SamplePhoto::draw(120, 160);
    ASSERT_EQ(pixels.size(), 120u * 160u * 4u);
    std::set<uint32_t> colours;
    for (size_t i = 0; i < pixels.size(); i += 4) {
        ASSERT_EQ(pixels[i + 3], 255);
        colours.insert(uint32_t(pixels[i]) << 16 | uint32_t(pixels[i + 1]) << 8 | pixels[i + 2]);
    }
    EXPECT_GT(colours.size(), 8u);
    // The middle of the face, between the eyes and the mouth, is skin.
    const uint8_t* centre = &pixels[(80 * 120 + 60) * 4];
    // Row 80, column 60 starts at byte (9600 + 60) * 4 = 38640.
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[1], 214);
    EXPECT_EQ(centre[2], 170);
    EXPECT_TRUE(android::SamplePhoto::draw(8, 8).empty());
}

}  // namespace
