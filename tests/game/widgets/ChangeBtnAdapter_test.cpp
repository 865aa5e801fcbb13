/*
 * Drives a single-choice icon row through simulated taps and checks three results: the selected
 * index, the texture shown by an item and the order of the calls made. The adapter is filled and
 * given its callables first, then handed to the list, and a frame is stepped before tapping. A tap
 * moves the selection, a tap on the selected item clears it to -1, and click() clears it without
 * calling back.
 */
#include "game/widgets/ChangeBtnAdapter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "game/widgets/MyScollView.h"
#include "tests/game/widgets/ListTestSupport.h"

using namespace engine;

namespace {

// Expands the format with n consecutive numbers: first 0 and n 3 give the files numbered 0, 1 and
// 2. The format must hold one int conversion, and a path longer than 127 characters would be cut
// by the buffer.
std::vector<std::string> icons(const char* format, int first, int n) {
    std::vector<std::string> paths;
    for (int i = first; i < first + n; ++i) {
        char buffer[128];
        std::snprintf(buffer, sizeof buffer, format, i);
        paths.emplace_back(buffer);
    }
    return paths;
}

/// Three cup icons whose selected pictures are flavour icons; a row at (320, 200), icon i at world (68 + 116 i, 200).
class ChangeBtnAdapterTest : public list_testing::ListFixture {
protected:
    void SetUp() override {
        ListFixture::SetUp();
        normal = icons("ui/choose cup/icon/cup_%d.png", 0, 3);
        selected = icons("ui/decoration/icon/flavor_%d.png", 0, 3);
        adapter = ChangeBtnAdapter::create(normal);
        adapter->setItemClick([this](EventSprite*, int i, MyScollView*) { calls.push_back("select " + std::to_string(i)); });
        list = MyScollView::create(600, 104);
        list->setDirection(ScrollView::Direction::HORIZONTAL);
        list->setSpace(10);
        list->setPosition(320, 200);
    }
    void show() {
        list->setAdapter(adapter);
        layer->addChild(list);
        step();
    }
    void tapItem(int i) { tap(68 + 116.0f * i, 200); }
    Texture2D* textureOf(int i) const { return list->getItems().at(static_cast<size_t>(i))->getTexture(); }
    // Loads the path again through a sprite. The comparisons with it are by pointer, so they rely
    // on a path giving the same texture object both times.
    Texture2D* cached(const std::string& path) const { return Sprite::create(path)->getTexture(); }

    std::vector<std::string> normal;
    std::vector<std::string> selected;
    ChangeBtnAdapter* adapter = nullptr;
    MyScollView* list = nullptr;
    std::vector<std::string> calls;
};

TEST_F(ChangeBtnAdapterTest, TheSelectionMovesAndTheSelectedItemShowsItsSelectedPicture) {
    adapter->setSelectedPaths(selected);
    show();
    tapItem(1);
    EXPECT_EQ(adapter->getSelectedIndex(), 1);
    EXPECT_EQ(textureOf(1), cached(selected[1]));
    tapItem(2);
    EXPECT_EQ(adapter->getSelectedIndex(), 2);
    EXPECT_EQ(textureOf(1), cached(normal[1]));
    EXPECT_EQ(textureOf(2), cached(selected[2]));
    // Reselecting deselects; with no unselect callable the select callable is told.
    tapItem(2);
    EXPECT_EQ(adapter->getSelectedIndex(), -1);
    EXPECT_EQ(textureOf(2), cached(normal[2]));
    EXPECT_EQ(calls, (std::vector<std::string>{"select 1", "select 2", "select 2"}));

    adapter->setUpItemClick([this](EventSprite*, int i, MyScollView*) { calls.push_back("unselect " + std::to_string(i)); });
    tapItem(0);
    tapItem(0);
    EXPECT_EQ(calls.back(), "unselect 0");
    EXPECT_EQ(calls.size(), 5u);
    tapItem(1);
    // The tap on item 1 makes the sixth call; click() clears the selection and restores the
    // picture, and the count stays at 6.
    adapter->click();
    EXPECT_EQ(adapter->getSelectedIndex(), -1);
    EXPECT_EQ(textureOf(1), cached(normal[1]));
    EXPECT_EQ(calls.size(), 6u);
}

TEST_F(ChangeBtnAdapterTest, MissingSelectedPicturesAndAMissingViewAreTolerated) {
    struct Case {
        const char* name;
        std::vector<std::string> selectedPaths;
    };
    // In the second case the list ends at index 0, so items 1 and 2 have no selected picture and
    // keep the normal one.
    const Case cases[] = {{"no selected pictures", {}}, {"fewer selected pictures than items", {selected[0]}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        adapter = ChangeBtnAdapter::create(normal);
        adapter->setItemClick([this](EventSprite*, int i, MyScollView*) { calls.push_back("select " + std::to_string(i)); });
        adapter->setSelectedPaths(c.selectedPaths);
        if (!list->getParent()) layer->addChild(list);
        list->changeAdapter(adapter);
        step();
        tapItem(2);
        EXPECT_EQ(adapter->getSelectedIndex(), 2);
        EXPECT_EQ(textureOf(2), cached(normal[2]));
        tapItem(1);
        EXPECT_EQ(textureOf(2), cached(normal[2]));
        EXPECT_EQ(calls, (std::vector<std::string>{"select 2", "select 1"}));
    }
    // Without a view, and for indices beyond the lists.
    ChangeBtnAdapter* loose = ChangeBtnAdapter::create(normal);
    // No item, no view and an index past the three icons: the index is stored as given, and
    // click() then has nothing to restore.
    loose->chaneBtnClick(nullptr, 7, nullptr);
    EXPECT_EQ(loose->getSelectedIndex(), 7);
    loose->click();
    EXPECT_EQ(loose->getSelectedIndex(), -1);
}

}  // namespace
