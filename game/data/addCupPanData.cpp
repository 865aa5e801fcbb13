/*
 * Keeps each pan hole's cup in one static vector, which clear refills and both lookups read
 * through a single bounds check.
 */
#include "game/data/addCupPanData.h"

#include "engine/base/Log.h"

std::vector<int> addCupPanData::cupIndex;

void addCupPanData::clear() {
    cupIndex.clear();
    for (int i = 0; i < kHoles; ++i) cupIndex.push_back(-1);
}

int addCupPanData::getCupIndex(int hole) {
    // Tests the vector's real size, since kHoles entries exist only after clear.
    if (hole < 0 || static_cast<size_t>(hole) >= cupIndex.size()) {
        engine::log("addCupPanData: no pan hole %d (%zu recorded)", hole, cupIndex.size());
        return -1;
    }
    return cupIndex[static_cast<size_t>(hole)];
}

int addCupPanData::cupToShow(int hole, const char* screen) {
    const int design = getCupIndex(hole);
    if (design < 0) engine::log("%s: pan hole %d holds no cup; it is left out", screen, hole);
    return design;
}
