/*
 * Feeds touches from one swallowing listener to the menu's items. A touch is claimed when it
 * begins on an item, moves shift the selection, and the end activates whatever is still selected.
 * `tracking` marks the claimed touch and `selectedItem` the highlighted item, which may be null
 * while tracking. The listener lives from init to the destructor but is registered by onEnter and
 * taken off by onExit.
 */
#include "engine/scene/Menu.h"

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/MenuItem.h"

namespace engine {

Menu* Menu::create() {
    auto* menu = new Menu();
    if (menu->init()) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu* Menu::createWithArray(const Vector<MenuItem*>& items) {
    auto* menu = new Menu();
    if (menu->initWithArray(items)) {
        menu->autorelease();
        return menu;
    }
    delete menu;
    return nullptr;
}

Menu* Menu::createWithItems(std::initializer_list<MenuItem*> items) {
    Vector<MenuItem*> list;
    for (MenuItem* item : items)
        if (item) list.pushBack(item);
    return createWithArray(list);
}

Menu::Menu() = default;

Menu::~Menu() { safeRelease(listener); }

bool Menu::init() { return initWithArray(Vector<MenuItem*>()); }

bool Menu::initWithArray(const Vector<MenuItem*>& items) {
    if (!Layer::init()) return false;
    Size win = Director::getInstance()->getWinSize();
    // The anchor is ignored for position, so this puts the menu's origin at the middle: with a 960
    // by 640 win size it is (480, 320), and an item at (0, 0) appears there.
    setPosition(win.width / 2, win.height / 2);
    for (MenuItem* item : items) addChild(item);
    listener = EventListenerTouchOneByOne::create();
    // The menu holds its own reference because onExit unregisters this object and a later onEnter
    // registers the same one again.
    listener->retain();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [this](Touch* t, Event*) { return onTouchBegan(t); };
    listener->onTouchMoved = [this](Touch* t, Event*) { onTouchMoved(t); };
    listener->onTouchEnded = [this](Touch* t, Event*) { onTouchEnded(t); };
    listener->onTouchCancelled = [this](Touch* t, Event*) { onTouchCancelled(t); };
    return true;
}

void Menu::onEnter() {
    Layer::onEnter();
    if (!listener->isRegistered()) getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void Menu::onExit() {
    // Without this, a menu that left mid-touch would come back with `tracking` set and refuse new
    // touches.
    onTouchCancelled(nullptr);
    if (listener->isRegistered()) getEventDispatcher()->removeEventListener(listener);
    Layer::onExit();
}

void Menu::removeChild(Node* child, bool cleanup) {
    // `selectedItem` is not retained, so it must be forgotten before the removal can destroy the
    // item.
    if (child == selectedItem) {
        selectedItem = nullptr;
        tracking = false;
    }
    Layer::removeChild(child, cleanup);
}

void Menu::setEnabled(bool on) {
    enabled = on;
    if (!on) onTouchCancelled(nullptr);
}

MenuItem* Menu::itemForTouch(const Touch* touch) const {
    Vec2 local = convertToNodeSpace(touch->getLocation());
    // Front-most first: the children are in draw order after sorting.
    const Vector<Node*>& kids = getChildren();
    for (size_t i = kids.size(); i-- > 0;) {
        auto* item = dynamic_cast<MenuItem*>(kids[i]);
        if (!item || !item->isVisible() || !item->isEnabled()) continue;
        if (item->rect().containsPoint(local)) return item;
    }
    return nullptr;
}

bool Menu::onTouchBegan(Touch* touch) {
    // A second finger is refused while one is tracked.
    if (!enabled || tracking) return false;
    // A hidden ancestor hides the menu too, so the whole parent chain is checked.
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    // A touch can arrive after a reorder but before the next visit has sorted the children.
    sortAllChildren();
    MenuItem* item = itemForTouch(touch);
    if (!item) return false;
    selectedItem = item;
    tracking = true;
    item->selected();
    return true;
}

void Menu::onTouchMoved(Touch* touch) {
    if (!tracking) return;
    MenuItem* item = itemForTouch(touch);
    if (item == selectedItem) return;
    if (selectedItem) selectedItem->unselected();
    // This may become null. Tracking goes on, so the finger can slide back onto an item.
    selectedItem = item;
    if (selectedItem) selectedItem->selected();
}

void Menu::onTouchEnded(Touch*) {
    if (!tracking) return;
    // The state is cleared before the callback runs, so a callback that makes the menu exit finds
    // nothing left to cancel.
    tracking = false;
    MenuItem* item = selectedItem;
    selectedItem = nullptr;
    if (!item) return;
    // The item's callback may remove the item or the whole menu.
    item->retain();
    retain();
    item->unselected();
    item->activate();
    release();
    item->release();
}

void Menu::onTouchCancelled(Touch*) {
    if (selectedItem) selectedItem->unselected();
    selectedItem = nullptr;
    tracking = false;
}

}  // namespace engine
