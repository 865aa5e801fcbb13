/*
 * Feeds JSON layouts to the layout reader and checks the widget tree that comes back together with
 * the log. A full sample covers each kind and its fields and is reused for the lookup by name and
 * tag. The fault tests separate two outcomes: a document that is broken as a whole gives null and
 * one log line, while a fault inside the tree costs only the widget or picture concerned. The
 * fixture's log starts empty for each test, so exact line counts prove that a fault is reported
 * once.
 */
#include "engine/ui/LayoutReader.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

// Every kind, with a widget nested three levels down inside the scroll view.
const char* kEveryKind = R"({
  "version": 1,
  "designSize": [640, 960],
  "root": {
    "kind": "Panel", "name": "root", "size": [640, 960], "color": [10, 20, 30], "opacity": 128,
    "children": [
      {"kind": "Button", "name": "btn", "tag": 7, "position": [60, 900], "normal": "pics/button.png",
       "pressed": "pics/pressed.png", "pressedZoom": true, "z": 3,
       "title": {"text": "Go", "fontSize": 30, "color": [1, 2, 3]}},
      {"kind": "ImageView", "name": "tips", "position": [320, 860], "visible": false, "image": "pics/panel.png",
       "size": [30, 20], "scale": [2, -1], "rotation": 45},
      {"kind": "ScrollView", "name": "strip", "position": [12, 20], "size": [300, 100],
       "direction": "horizontal", "innerSize": [900, 50], "bounce": false,
       "children": [
         {"kind": "Panel", "name": "cell", "size": [100, 100], "children": [
           {"kind": "Panel", "name": "inner cell", "size": [50, 50], "children": [
             {"kind": "CheckBox", "name": "deep", "position": [25, 25], "background": "pics/box.png",
              "selectedMark": "pics/mark.png", "selected": true}]}]}]},
      {"kind": "LoadingBar", "name": "bar", "position": [320, 480], "image": "pics/bar.png",
       "percent": 30, "direction": "right"},
      {"kind": "Text", "name": "label", "position": [320, 420], "text": "Stir!", "fontSize": 28,
       "color": [120, 60, 20], "align": "left", "enabled": false}
    ]
  }
})";

template <class T>
T* find(ui::Widget* root, const std::string& name) {
    // Null means either that no widget has the name or that it has another type, so the checks
    // after each call cover both.
    return dynamic_cast<T*>(ui::Helper::seekWidgetByName(root, name));
}

}  // namespace

class LayoutReaderTest : public testing_support::UiFixture {};

TEST_F(LayoutReaderTest, LoadsEveryKindWithItsFields) {
    ui::Widget* root = ui::LayoutReader::widgetFromJsonString(kEveryKind, "every.json");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front();

    auto* panel = dynamic_cast<ui::Layout*>(root);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getContentSize(), Size(640, 960));
    // Panels hang from their lower-left corner by default, unlike the button below, which is
    // anchored in its middle.
    EXPECT_EQ(panel->getAnchorPoint(), Vec2::ANCHOR_BOTTOM_LEFT);
    EXPECT_TRUE(panel->hasBackGroundColor());
    EXPECT_EQ(panel->getBackGroundColor(), Color3B(10, 20, 30));
    // A panel's "opacity" goes to its background colour.
    EXPECT_EQ(panel->getBackGroundColorOpacity(), 128);
    EXPECT_FALSE(panel->isTouchEnabled());

    auto* button = find<ui::Button>(root, "btn");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getTag(), 7);
    EXPECT_EQ(button->getLocalZOrder(), 3);
    EXPECT_EQ(button->getContentSize(), Size(100, 50)) << "the size follows the normal picture";
    EXPECT_EQ(button->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_EQ(button->getPosition(), Vec2(60, 900));
    EXPECT_TRUE(button->isPressedActionEnabled());
    EXPECT_TRUE(button->isTouchEnabled());
    EXPECT_EQ(button->getTitleText(), "Go");
    EXPECT_EQ(button->getTitleFontSize(), 30.0f);
    EXPECT_EQ(button->getTitleColor(), Color3B(1, 2, 3));

    auto* tips = find<ui::ImageView>(root, "tips");
    ASSERT_NE(tips, nullptr);
    EXPECT_FALSE(tips->isVisible());
    EXPECT_EQ(tips->getContentSize(), Size(30, 20)) << "an explicit size stretches the picture";
    EXPECT_EQ(tips->getScaleX(), 2.0f);
    EXPECT_EQ(tips->getScaleY(), -1.0f);
    EXPECT_EQ(tips->getRotation(), 45.0f);
    ASSERT_NE(tips->getPicture(), nullptr);
    // The picture is 10 × 10, so filling 30 × 20 needs factors 3 and 2. This stretch is kept on
    // the picture, apart from the widget's own scale of 2 and -1.
    EXPECT_FLOAT_EQ(tips->getPicture()->getScaleX(), 3.0f);
    EXPECT_FLOAT_EQ(tips->getPicture()->getScaleY(), 2.0f);

    auto* strip = find<ui::ScrollView>(root, "strip");
    ASSERT_NE(strip, nullptr);
    EXPECT_EQ(strip->getDirection(), ui::ScrollView::Direction::HORIZONTAL);
    EXPECT_FALSE(strip->isBounceEnabled());
    EXPECT_TRUE(strip->isClippingEnabled());
    // The layout asks for 900 × 50 inside a view of 300 × 100; the width is kept and the height
    // raised to 100.
    EXPECT_EQ(strip->getInnerContainerSize(), Size(900, 100)) << "an axis below the view size is raised";
    EXPECT_EQ(strip->getInnerContainer()->getPosition(), Vec2(0, 0));
    auto* cell = find<ui::Layout>(root, "cell");
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->getParent(), strip->getInnerContainer()) << "scroll view children live in the inner container";

    auto* deep = find<ui::CheckBox>(root, "deep");
    ASSERT_NE(deep, nullptr);
    // This box lies three levels below the scroll view's children list, so its state shows that
    // fields are read at depth too.
    EXPECT_TRUE(deep->isSelected());
    EXPECT_EQ(deep->getContentSize(), Size(40, 40));

    auto* bar = find<ui::LoadingBar>(root, "bar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getPercent(), 30.0f);
    EXPECT_EQ(bar->getDirection(), ui::LoadingBar::Direction::RIGHT);
    EXPECT_EQ(bar->getContentSize(), Size(200, 20));

    auto* label = find<ui::Text>(root, "label");
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Stir!");
    EXPECT_EQ(label->getFontSize(), 28.0f);
    EXPECT_EQ(label->getTextColor(), Color3B(120, 60, 20));
    EXPECT_EQ(label->getTextHorizontalAlignment(), ui::Text::Alignment::LEFT);
    EXPECT_FALSE(label->isEnabled());
    // The width depends on the font, so only a positive value is required.
    EXPECT_GT(label->getContentSize().width, 0.0f);
}

TEST_F(LayoutReaderTest, TheInnerContainerStartsTopAligned) {
    const char* layout = R"({"version": 1, "designSize": [640, 960], "root":
      {"kind": "ScrollView", "name": "list", "size": [200, 300], "innerSize": [200, 1000]}})";
    auto* view = dynamic_cast<ui::ScrollView*>(ui::LayoutReader::widgetFromJsonString(layout));
    ASSERT_NE(view, nullptr);
    // The layout names no direction, so this is the default.
    EXPECT_EQ(view->getDirection(), ui::ScrollView::Direction::VERTICAL);
    // The container is placed by its lower-left corner. At y -700 its upper edge lies at -700 +
    // 1000 = 300, level with the top of the view, so the list shows its beginning and not its end.
    EXPECT_EQ(view->getInnerContainer()->getPosition(), Vec2(0, 300 - 1000));
}

TEST_F(LayoutReaderTest, FindsNestedWidgetsByName) {
    // Goes through a real file, so the reading by path is covered along with the lookup.
    ui::Widget* root = ui::LayoutReader::widgetFromJsonFile(writeLayout("ui/every.json", kEveryKind));
    ASSERT_NE(root, nullptr);
    scene->addChild(root);
    for (const char* name : {"root", "btn", "tips", "strip", "cell", "inner cell", "deep", "bar", "label"}) {
        ui::Widget* found = ui::Helper::seekWidgetByName(root, name);
        ASSERT_NE(found, nullptr) << name;
        EXPECT_EQ(found->getName(), name);
    }
    // The two lookups differ in where they start: seekWidgetByName tests the given widget itself
    // first, findByName only what lies below it.
    EXPECT_EQ(root->findByName("deep"), ui::Helper::seekWidgetByName(root, "deep"));
    EXPECT_EQ(root->findByName("root"), nullptr) << "findByName searches below the widget";
    EXPECT_EQ(ui::Helper::seekWidgetByName(root, "nobody"), nullptr);
    EXPECT_EQ(ui::Helper::seekWidgetByName(nullptr, "root"), nullptr);
    EXPECT_EQ(ui::Helper::seekWidgetByTag(root, 7), ui::Helper::seekWidgetByName(root, "btn"));

    // A widget under an engine node under a widget is still found.
    Node* plain = Node::create();
    // The plain node between the two widgets is not a widget itself, so the search has to descend
    // through it without being able to match it.
    ui::Widget* hidden = ui::Widget::create();
    hidden->setName("under a node");
    plain->addChild(hidden);
    ui::Helper::seekWidgetByName(root, "tips")->addChild(plain);
    EXPECT_EQ(ui::Helper::seekWidgetByName(root, "under a node"), hidden);
}

// One faulty document and a piece of the log line it must cause. The strings are not owned, so
// whatever the pointers refer to must live until the tests have run.
struct BrokenLayout {
    const char* what;
    const char* text;
    const char* logged;
};

class LayoutReaderFaults : public testing_support::UiFixture, public testing::WithParamInterface<BrokenLayout> {};

TEST_P(LayoutReaderFaults, GiveNullAndOneLogLine) {
    const BrokenLayout& c = GetParam();
    ui::Widget* root = ui::LayoutReader::widgetFromJsonString(c.text, "broken.json");
    EXPECT_EQ(root, nullptr);
    // Asserted and not merely expected, because the messages below call front() on the same list.
    ASSERT_EQ(log.lines().size(), 1u) << c.what;
    EXPECT_TRUE(log.contains("broken.json")) << log.lines().front();
    EXPECT_TRUE(log.contains(c.logged)) << log.lines().front();
}

// Builds a chain of panels, each the only child of the one before, with an empty children list in
// the innermost. The root counts as a level: nested(1) is a single panel without children.
std::string nested(int levels) {
    std::string text = R"({"version": 1, "designSize": [640, 960], "root": )";
    for (int i = 0; i < levels; ++i) text += R"({"kind": "Panel", "size": [1, 1], "children": [)";
    for (int i = 0; i < levels; ++i) text += "]}";
    return text + "}";
}

// One level over the limit. It is a namespace-scope constant because the table keeps only its
// c_str(); a temporary string would be gone before the test reads it.
const std::string kTooDeep = nested(65);
// The brackets are balanced, so this is well-formed JSON and only its depth is at fault. The
// expected message differs from the one for too many widget levels, and from the one for a root
// that is not an object.
const std::string kRawTooDeep = std::string(5000, '[') + std::string(5000, ']');

// Each row breaks one thing and names the words that identify it. A version of "1" as text is
// refused just like a wrong number. An unknown kind is fatal here because it is the root; further
// down the tree it is only skipped.
INSTANTIATE_TEST_SUITE_P(
    Layouts, LayoutReaderFaults,
    testing::Values(BrokenLayout{"truncated", R"({"version": 1, "designSize": [640, 960], "root": {"kind": )",
                                 "not valid JSON"},
                    BrokenLayout{"empty", "", "not valid JSON"},
                    BrokenLayout{"array root", "[1, 2]", "not an object"},
                    BrokenLayout{"wrong version",
                                 R"({"version": 2, "designSize": [640, 960], "root": {"kind": "Panel"}})", "version"},
                    BrokenLayout{"version as text",
                                 R"({"version": "1", "designSize": [640, 960], "root": {"kind": "Panel"}})",
                                 "version"},
                    BrokenLayout{"no root", R"({"version": 1, "designSize": [640, 960]})", "root"},
                    BrokenLayout{"unknown root kind",
                                 R"({"version": 1, "designSize": [640, 960], "root": {"kind": "Slider"}})",
                                 "unknown widget kind \"Slider\""},
                    BrokenLayout{"65 levels", kTooDeep.c_str(), "deeper than 64"},
                    BrokenLayout{"raw nesting", kRawTooDeep.c_str(), "nested deeper"}),
    [](const testing::TestParamInfo<BrokenLayout>& info) {
        // The descriptions contain spaces, which GoogleTest does not allow in test names, so "65
        // levels" becomes "65_levels".
        std::string name = info.param.what;
        for (char& ch : name) {
            // The cast is needed because isalnum is undefined for negative values, which a plain
            // char can hold.
            if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
        }
        return name;
    });

TEST_F(LayoutReaderTest, SixtyFourLevelsStillLoad) {
    // The last accepted depth; together with the 65-level case it pins the limit from both sides.
    EXPECT_NE(ui::LayoutReader::widgetFromJsonString(nested(64)), nullptr);
    EXPECT_TRUE(log.lines().empty());
}

TEST_F(LayoutReaderTest, AMissingFileGivesNullAndOneLine) {
    EXPECT_EQ(ui::LayoutReader::widgetFromJsonFile("ui/none.json"), nullptr);
    // Stops here if the count is wrong, so a missing file must be reported exactly once.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("ui/none.json"));
}

TEST_F(LayoutReaderTest, UnknownKindsAreSkippedWithTheirSubtree) {
    const char* layout = R"({"version": 1, "designSize": [640, 960], "root":
      {"kind": "Panel", "name": "root", "size": [640, 960], "children": [
        {"kind": "Slider", "name": "odd", "children": [{"kind": "Button", "name": "under odd",
                                                        "normal": "pics/button.png"}]},
        {"name": "kindless"},
        {"kind": "Button", "name": "fine", "normal": "pics/button.png"}]}})";
    ui::Widget* root = ui::LayoutReader::widgetFromJsonString(layout, "partial.json");
    ASSERT_NE(root, nullptr);
    // Of three children only "fine" is left: the slider and the entry without a kind are dropped,
    // and the rest of the tree is still built.
    EXPECT_EQ(root->getChildrenCount(), 1u);
    EXPECT_NE(ui::Helper::seekWidgetByName(root, "fine"), nullptr);
    EXPECT_EQ(ui::Helper::seekWidgetByName(root, "under odd"), nullptr);
    // One line for each skipped entry. The button under the slider adds none, since its subtree is
    // not looked at.
    EXPECT_EQ(log.lines().size(), 2u);
    EXPECT_EQ(log.count("unknown widget kind \"Slider\""), 1);
    EXPECT_EQ(log.count("partial.json"), 2);
    EXPECT_EQ(log.count("\"kindless\" has no kind"), 1);
}

TEST_F(LayoutReaderTest, MissingPicturesLeaveSizedEmptyWidgets) {
    const char* layout = R"({"version": 1, "designSize": [640, 960], "root":
      {"kind": "Panel", "name": "root", "size": [640, 960], "children": [
        {"kind": "Button", "name": "gone", "size": [80, 40], "normal": "pics/none.png",
         "children": [{"kind": "ImageView", "name": "child of gone", "image": "pics/panel.png"}]},
        {"kind": "ImageView", "name": "unsized", "image": "pics/missing too.png"},
        {"kind": "CheckBox", "name": "no mark", "background": "pics/box.png"}]}})";
    ui::Widget* root = ui::LayoutReader::widgetFromJsonString(layout, "pictures.json");
    ASSERT_NE(root, nullptr);
    auto* gone = find<ui::Button>(root, "gone");
    ASSERT_NE(gone, nullptr);
    // The explicit size holds although there is no picture to take it from, so the layout around
    // the button keeps its shape.
    EXPECT_EQ(gone->getContentSize(), Size(80, 40));
    EXPECT_EQ(gone->getNormalPicture(), nullptr);
    // A missing picture does not cost the button its children.
    EXPECT_NE(ui::Helper::seekWidgetByName(gone, "child of gone"), nullptr);
    auto* unsized = find<ui::ImageView>(root, "unsized");
    ASSERT_NE(unsized, nullptr);
    // With neither a size nor a picture, nothing is left to measure.
    EXPECT_EQ(unsized->getContentSize(), Size(0, 0));
    auto* box = find<ui::CheckBox>(root, "no mark");
    ASSERT_NE(box, nullptr);
    // The size comes from the background, so the missing mark does not affect it.
    EXPECT_EQ(box->getContentSize(), Size(40, 40));

    // One line per problem. The check box is reported although its field is absent and not wrong,
    // because a mark is expected there.
    EXPECT_EQ(log.lines().size(), 3u);
    EXPECT_EQ(log.count("pictures.json"), 3);
    EXPECT_EQ(log.count("pics/none.png"), 1);
    EXPECT_EQ(log.count("pics/missing too.png"), 1);
    EXPECT_EQ(log.count("\"no mark\" has no \"selectedMark\""), 1);

    // A tree with empty pictures still draws and runs.
    scene->addChild(root);
    // Two frames are run so that the null pictures are met while updating and drawing, not only
    // while loading.
    step(2);
}

TEST_F(LayoutReaderTest, FieldsOfTheWrongTypeCountAsAbsent) {
    const char* layout = R"({"version": 1, "designSize": [640, 960], "root":
      {"kind": "Button", "name": 5, "tag": "x", "position": [1], "anchor": "middle", "visible": "no",
       "scale": "big", "normal": "pics/button.png", "pressedZoom": 1, "notes": {"for": ["artists"]}}})";
    // Each faulty field falls back to its default instead of failing the widget: a number is no
    // name, a one-element array no position, and 1 does not count as true for "pressedZoom". The
    // unknown "notes" object does not stop the load either.
    auto* button = dynamic_cast<ui::Button*>(ui::LayoutReader::widgetFromJsonString(layout));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getName(), "");
    EXPECT_EQ(button->getTag(), Node::kInvalidTag);
    EXPECT_EQ(button->getPosition(), Vec2(0, 0));
    EXPECT_EQ(button->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
    EXPECT_TRUE(button->isVisible());
    EXPECT_EQ(button->getScale(), 1.0f);
    EXPECT_FALSE(button->isPressedActionEnabled());
}
