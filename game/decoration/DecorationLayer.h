#pragma once

#include <string>
#include <vector>

#include "game/screens/GameLayer.h"

namespace engine {
class Sprite;
namespace ui {
class Widget;
}
}  // namespace engine
class EventLayer;
class EventSprite;
class MyScollView;

/// The frame of the decoration screen: the layout "trellisUi/decoration.json"
/// (z 100) with one check box per category on the strip "dec_Scroll", the item
/// tray "icon_bar" that rises with the tapped category's icons and falls when
/// the same box is tapped again, the reset question behind "public_btn_reste",
/// and an invisible tap layer (z 20) and a highlight picture for the subclass's
/// tap placement. What an item does is `freeClick`'s, what a reset does `reset`'s.
class DecorationLayer : public GameLayer {
public:
    /// The tray's rise and fall, in design points.
    static constexpr float kTrayTravel = 198.0f;
    static constexpr float kTraySeconds = 0.6f;
    /// The item list slides in from this x over kListSeconds.
    static constexpr float kListStartX = -300.0f;
    static constexpr float kListSeconds = 0.8f;
    /// The category strip slides in from half its width to the left over this.
    static constexpr float kStripSeconds = 0.5f;
    /// z-orders on the screen.
    static constexpr int kTapLayerZ = 20;
    static constexpr int kLayoutZ = 100;

    /// Releases the highlight.
    ~DecorationLayer() override;

    bool init() override;
    void touchEnd(engine::ui::Widget* widget) override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// The reset question's yes: nothing here.
    virtual void reset();
    /// An item of the list was tapped: `freeClick`, then "sound/new/add.mp3".
    virtual void decClick(EventSprite* item, int index, MyScollView* list);
    /// What the tapped item does: nothing here.
    virtual void freeClick(EventSprite* item, int index, MyScollView* list);

    /// Loads the layout, the item list inside the tray (hidden) and the tap layer.
    void initUI();
    /// A category check box was tapped: raise its tray, lower it when it is
    /// up already, or switch trays. Ends tap placement in every case.
    void clickList(const std::string& name);
    /// Raises the tray (snapping it down first when another one is up).
    void showDecBg();
    /// Lowers and hides the tray; nothing when no category is current.
    void HideDecBg();

    MyScollView* getItemList() const { return itemList; }
    int getCurrentCategory() const { return currentCategory; }
    int getTappedItem() const { return tappedItem; }
    engine::Sprite* getHighlight() const { return highlight; }
    EventLayer* getTapLayer() const { return tapLayer; }
    engine::ui::Widget* getTray() const { return tray; }

protected:
    MyScollView* itemList = nullptr;
    std::vector<std::string> categoryNames;
    int currentCategory = -1;
    int tappedItem = -1;
    engine::Sprite* highlight = nullptr;  // retained
    EventLayer* tapLayer = nullptr;
    engine::ui::Widget* tray = nullptr;
};
