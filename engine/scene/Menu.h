#pragma once

#include <initializer_list>

#include "engine/base/Vector.h"
#include "engine/scene/Layer.h"

namespace engine {

class EventListenerTouchOneByOne;
class MenuItem;
class Touch;

/// A layer of menu items that presses them by touch: a finger down on an
/// enabled, visible item selects it (and claims and swallows the touch), moving
/// selects whatever item is under the finger, lifting activates the selected
/// item. A menu is a full-screen layer placed at the middle of the win size; its
/// items are positioned in its space.
class Menu : public Layer {
public:
    static Menu* create();
    /// The items in order; null entries (a terminating null too) are skipped.
    template <class... Items>
    static Menu* create(MenuItem* first, Items... rest) {
        return createWithItems({first, static_cast<MenuItem*>(rest)...});
    }
    static Menu* createWithArray(const Vector<MenuItem*>& items);
    static Menu* createWithItems(std::initializer_list<MenuItem*> items);

    ~Menu() override;
    bool init() override;
    virtual bool initWithArray(const Vector<MenuItem*>& items);

    /// A disabled menu takes no touches (a finger already down is let go).
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled; }

    void onEnter() override;
    void onExit() override;
    void removeChild(Node* child, bool cleanup = true) override;

protected:
    Menu();

private:
    MenuItem* itemForTouch(const Touch* touch) const;
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);

    EventListenerTouchOneByOne* listener = nullptr;
    MenuItem* selectedItem = nullptr;
    bool tracking = false;
    bool enabled = true;
};

}  // namespace engine
