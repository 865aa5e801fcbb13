/*
 * Runs a screen where category check boxes open one sliding tray of items. init builds the layout,
 * the item list inside the hidden tray and a transparent tap layer; the end of the entry
 * transition lowers the tray and connects the boxes. From then on a box tap goes to clickList,
 * which opens, refills or closes the tray, and an item tap goes through the adapter to decClick
 * and freeClick. currentCategory ties these together: −1 means no category is open, another value
 * is an index in categoryNames, and the tray methods must read it before clickList updates it.
 */
#include "game/decoration/DecorationLayer.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/ScrollView.h"
#include "framework/EventLayer.h"
#include "framework/MyDialog.h"
#include "framework/SoundPlayer.h"
#include "game/data/IapCategory.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/widgets/MyIapBtnAdapter.h"
#include "game/widgets/MyScollView.h"

using namespace engine;

namespace {

const char* const kLayout = "trellisUi/decoration.json";
const char* const kTrayName = "icon_bar";
const char* const kStripName = "dec_Scroll";
const char* const kHighlight = "icon_bg_u.png";
constexpr float kListWidth = 600.0f;
constexpr float kListHeight = 154.0f;
constexpr float kListSpace = 10.0f;
constexpr int kListZ = 111;

// The dispatcher is the Director's, so switching it off stops input outside this layer as well;
// each false needs a later true.
void setInputEnabled(bool enabled) { Director::getInstance()->getEventDispatcher()->setEnabled(enabled); }

}  // namespace

DecorationLayer::~DecorationLayer() {
    if (highlight) highlight->release();
}

bool DecorationLayer::init() {
    if (!GameLayer::init()) return false;
    highlight = Sprite::create(kHighlight);
    if (highlight) {
        // This reference keeps the highlight alive while it has no parent, since clickList
        // detaches it on a category tap.
        highlight->retain();
        const Size& size = highlight->getContentSize();
        highlight->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    } else {
        engine::log("DecorationLayer: no highlight \"%s\"", kHighlight);
    }
    currentCategory = -1;
    categoryNames = IapCategory::getInstance()->getCategoryNames();
    initUI();
    return true;
}

void DecorationLayer::initUI() {
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        addChild(uiRoot, kLayoutZ);
    } else {
        // Without its layout the screen has no buttons; the back key still leaves it.
        engine::log("DecorationLayer: no layout \"%s\"", kLayout);
    }

    itemList = MyScollView::create(kListWidth, kListHeight);
    if (itemList) {
        itemList->setSpace(kListSpace);
        itemList->setDirection(ScrollView::Direction::HORIZONTAL);
    }
    tray = uiRoot ? ui::Helper::seekWidgetByName(uiRoot, kTrayName) : nullptr;
    if (tray) {
        const Size& size = tray->getContentSize();
        if (itemList) {
            itemList->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
            tray->addChild(itemList, kListZ);
        }
        tray->setVisible(false);
    } else {
        engine::log("DecorationLayer: no tray \"%s\"", kTrayName);
    }

    tapLayer = EventLayer::create();
    if (tapLayer) {
        tapLayer->setOpacity(0);
        tapLayer->setTouchEnable(false);
        addChild(tapLayer, kTapLayerZ);
    }
}

void DecorationLayer::onEnterTransitionDidFinish() {
    // The tray is lowered by a relative move, so it must happen once: a second entry would push it
    // another kTrayTravel down and later openings would end too low.
    if (firstEntry) {
        firstEntry = false;
        if (tray) tray->runAction(MoveBy::create(0.0f, Vec2(0.0f, -kTrayTravel)));
        auto* strip = uiRoot ? dynamic_cast<ui::ScrollView*>(ui::Helper::seekWidgetByName(uiRoot, kStripName))
                             : nullptr;
        if (strip) {
            ui::Layout* inner = strip->getInnerContainer();
            // The strip starts half its width to the left and glides back: an inner width of 1200
            // begins at x = −600 and ends at 0.
            inner->setPositionX(-inner->getContentSize().width * 0.5f);
            inner->runAction(MoveTo::create(kStripSeconds, Vec2(0.0f, 0.0f)));
        }
    }
    // The step base's entry, not GameLayer's: this screen leaves the banner alone.
    ByBaseStep::onEnterTransitionDidFinish();
    if (!uiRoot) return;
    for (const std::string& name : categoryNames) {
        auto* box = dynamic_cast<ui::CheckBox*>(ui::Helper::seekWidgetByName(uiRoot, name));
        // Categories without a check box in the layout are passed over; their keys stay in
        // categoryNames, so indexes still match the category numbers.
        if (!box) continue;
        box->addEventListener([this, name](Ref*, ui::CheckBox::EventType) {
            if (!inputLocked) clickList(name);
        });
    }
}

void DecorationLayer::onExitTransitionDidStart() { GameLayer::onExitTransitionDidStart(); }

void DecorationLayer::touchEnd(ui::Widget* widget) {
    if (!widget || widget->getName() != "public_btn_reste") return;
    MyDialog* dialog = MyDialog::create("Are you sure you want to reset?", "ui02_btn_yes.png", "ui02_btn_no.png");
    if (!dialog) return;
    dialog->callback = [this](MyDialog*, int, int button) {
        if (button == MyDialog::kButtonYes) reset();
    };
    if (BaseScene* scene = GameControl::getInstance()->getCurentScene()) scene->addChild(dialog);
}

void DecorationLayer::reset() {}

void DecorationLayer::decClick(EventSprite* item, int index, MyScollView* list) {
    freeClick(item, index, list);
    SoundPlayer::getInstance()->playEffect("sound/new/add.mp3");
}

void DecorationLayer::freeClick(EventSprite*, int, MyScollView*) {}

void DecorationLayer::clickList(const std::string& name) {
    int found = -1;
    for (size_t i = 0; i < categoryNames.size(); ++i) {
        if (categoryNames[i] == name) {
            found = static_cast<int>(i);
            break;
        }
    }
    if (found < 0) return;
    SoundPlayer::getInstance()->playEffect("sound/choose.mp3");

    // Drops whatever was picked in the outgoing list before that list is hidden or replaced.
    tappedItem = -1;
    if (tapLayer) tapLayer->setTouchEnable(false);
    if (highlight) highlight->removeFromParent();

    // Unticks the box of the category that was open, so the boxes act as a single choice; a second
    // tap on the same box unticks that box.
    if (currentCategory >= 0 && uiRoot) {
        const std::string& current = categoryNames[static_cast<size_t>(currentCategory)];
        if (auto* box = dynamic_cast<ui::CheckBox*>(ui::Helper::seekWidgetByName(uiRoot, current)))
            box->setSelected(false);
    }
    if (found == currentCategory) {
        HideDecBg();
        currentCategory = -1;
        return;
    }

    showDecBg();
    const std::vector<std::string> icons = IapCategory::getInstance()->getIconPath(name);
    if (icons.empty()) engine::log("DecorationLayer: no items for \"%s\"", name.c_str());
    MyIapBtnAdapter* adapter = MyIapBtnAdapter::create(icons);
    if (adapter) {
        adapter->setItemClick([this](EventSprite* item, int index, MyScollView* list) { decClick(item, index, list); });
    }
    if (itemList) {
        itemList->changeAdapter(adapter);
        // Parks the new content at kListStartX; the callback in showDecBg slides it to 0 once the
        // tray is up.
        if (Node* content = itemList->getContainer()) content->setPosition(Vec2(kListStartX, 0.0f));
    }
    // Set last, because showDecBg needs the previous value to tell whether the tray is already up.
    currentCategory = found;
}

void DecorationLayer::showDecBg() {
    if (!tray) return;
    // Taking the open height as 0 and kTrayTravel as T, a first opening goes from −T to 0; a
    // change of category drops the tray to −T at once and raises it to 0 again. Without the drop,
    // the change would end at +T.
    if (currentCategory >= 0) tray->runAction(MoveBy::create(0.0f, Vec2(0.0f, -kTrayTravel)));
    setInputEnabled(false);
    tray->setVisible(true);
    tray->runAction(Sequence::create(EaseBounceOut::create(MoveBy::create(kTraySeconds, Vec2(0.0f, kTrayTravel))),
                                     CallFunc::create([this] {
                                         if (itemList) {
                                             if (Node* content = itemList->getContainer())
                                                 content->runAction(MoveTo::create(kListSeconds, Vec2(0.0f, 0.0f)));
                                         }
                                         setInputEnabled(true);
                                     })));
}

void DecorationLayer::HideDecBg() {
    // Returns before input is switched off, since without a tray no callback would run to switch
    // it on again.
    if (currentCategory < 0 || !tray) return;
    setInputEnabled(false);
    tray->runAction(Sequence::create(EaseExponentialIn::create(MoveBy::create(kTraySeconds, Vec2(0.0f, -kTrayTravel))),
                                     CallFunc::create([this] {
                                         tray->setVisible(false);
                                         setInputEnabled(true);
                                     })));
}
