/*
 * Checks the record of which cup sits in each of the six pan holes, where -1 means empty. clear
 * always leaves six entries, and getCupIndex answers -1 for a hole outside the record.
 */
#include "game/data/addCupPanData.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/EngineFixture.h"

namespace {

class AddCupPanDataTest : public testing_support::EngineFixture {
protected:
    void TearDown() override {
        addCupPanData::cupIndex.clear();
        EngineFixture::TearDown();
    }
};

TEST_F(AddCupPanDataTest, ClearLeavesSixEmptyHolesWhateverWasThere) {
    const std::vector<std::vector<int>> before = {{}, {4, 2, 0}, {0, 1, 2, 3, 4, 5}, {7, 7, 7, 7, 7, 7, 7, 7, 7, 7}};
    for (const std::vector<int>& cups : before) {
        SCOPED_TRACE(cups.size());
        addCupPanData::cupIndex = cups;
        addCupPanData::clear();
        EXPECT_EQ(addCupPanData::cupIndex, std::vector<int>(6, -1));
    }
}

TEST_F(AddCupPanDataTest, AHoleThatIsNotRecordedReadsEmpty) {
    // Before the first clear there are no entries at all.
    addCupPanData::cupIndex.clear();
    log.clear();
    EXPECT_EQ(addCupPanData::getCupIndex(3), -1);
    EXPECT_EQ(log.count("no pan hole 3 (0 recorded)"), 1);

    addCupPanData::clear();
    addCupPanData::cupIndex[3] = 5;
    // Holes 0 and 5 are recorded as empty and read -1 without a log line. Holes 6 and -1 lie
    // outside the six entries and read the same -1, so only the log tells the two apart.
    const struct {
        int hole;
        int expected;
        bool logged;
    } cases[] = {{0, -1, false}, {3, 5, false}, {5, -1, false}, {6, -1, true}, {-1, -1, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hole);
        log.clear();
        EXPECT_EQ(addCupPanData::getCupIndex(c.hole), c.expected);
        EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u);
    }
}

}  // namespace
