/*
 * Holds the enabled flag, the pressed flag and the callback of a pressable node. The owner of the
 * touches calls selected, unselected and activate; the first two only flip the flag, and
 * subclasses can add visuals.
 */
#include "engine/scene/MenuItem.h"

namespace engine {

MenuItem* MenuItem::create(const Callback& callback) {
    auto* item = new MenuItem();
    if (item->initWithCallback(callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItem::MenuItem() = default;

bool MenuItem::init() { return initWithCallback(nullptr); }

bool MenuItem::initWithCallback(const Callback& cb) {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    callback = cb;
    return true;
}

void MenuItem::activate() {
    if (!enabled || !callback) return;
    // The callback may replace itself or remove the item.
    Callback copy = callback;
    retain();
    copy(this);
    // This may destroy the item, so no member may be used after it.
    release();
}

void MenuItem::selected() { selectedState = true; }

void MenuItem::unselected() { selectedState = false; }

void MenuItem::setEnabled(bool on) { enabled = on; }

}  // namespace engine
