#pragma once

#include <vector>

/// The paper cup in each of the pan's six holes (0 to 2 the front row, 3 to 5
/// the back row): the cup design's list position in "cupcakePan", −1 for an
/// empty hole.
class addCupPanData {
public:
    static constexpr int kHoles = 6;
    /// Empty until the first clear.
    static std::vector<int> cupIndex;

    /// Exactly six entries of −1, however many there were.
    static void clear();
    /// Entry `hole` of cupIndex; −1 (and one log line) when there is no such
    /// entry, as before the first clear.
    static int getCupIndex(int hole);
    /// The cup design a screen shows in `hole`: getCupIndex, or −1 for a hole
    /// with no cup, which every screen leaves out (no cup, batter or cake),
    /// with the line "<screen>: pan hole <hole> holds no cup; it is left out".
    static int cupToShow(int hole, const char* screen);
};
