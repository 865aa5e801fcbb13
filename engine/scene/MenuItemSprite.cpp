/*
 * Shows one of up to three child pictures according to the enabled and selected flags. Image
 * setters go through replaceImage and state changes call the base class first; both paths end in
 * updateImagesVisibility, which leaves one picture visible.
 */
#include "engine/scene/MenuItemSprite.h"

#include <cassert>

namespace engine {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    auto* item = new MenuItemSprite();
    if (item->initWithNormalSprite(normal, selected, disabled, callback)) {
        item->autorelease();
        return item;
    }
    delete item;
    return nullptr;
}

MenuItemSprite::MenuItemSprite() = default;

bool MenuItemSprite::initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback) {
    assert(normal && "MenuItemSprite needs a normal image");
    // The null test is repeated because asserts vanish when NDEBUG is defined; create then returns
    // null.
    if (!normal || !initWithCallback(callback)) return false;
    setNormalImage(normal);
    setSelectedImage(selected);
    setDisabledImage(disabled);
    return true;
}

// The item's children own the pictures; the slots only point at them.
void MenuItemSprite::replaceImage(Node*& slot, Node* image) {
    // Setting the same picture again must stop here, or the removal below could destroy the node
    // about to be added.
    if (image == slot) return;
    if (slot) removeChild(slot, true);
    slot = image;
    if (image) {
        image->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
        image->setPosition(Vec2::ZERO);
        addChild(image);
    }
    updateImagesVisibility();
}

void MenuItemSprite::setNormalImage(Node* image) {
    replaceImage(normalImage, image);
    // The content size is also the touch area, so only the normal picture sets it. Clearing that
    // picture keeps the last size.
    if (normalImage) setContentSize(normalImage->getContentSize());
}

void MenuItemSprite::setSelectedImage(Node* image) { replaceImage(selectedImage, image); }

void MenuItemSprite::setDisabledImage(Node* image) { replaceImage(disabledImage, image); }

void MenuItemSprite::selected() {
    MenuItem::selected();
    updateImagesVisibility();
}

void MenuItemSprite::unselected() {
    MenuItem::unselected();
    updateImagesVisibility();
}

void MenuItemSprite::setEnabled(bool on) {
    MenuItem::setEnabled(on);
    updateImagesVisibility();
}

void MenuItemSprite::updateImagesVisibility() {
    Node* shown = normalImage;
    // Disabled wins over pressed: a pressed, disabled item without a disabled picture shows the
    // normal one.
    if (!isEnabled() && disabledImage) shown = disabledImage;
    else if (isEnabled() && isSelected() && selectedImage) shown = selectedImage;
    for (Node* image : {normalImage, selectedImage, disabledImage})
        if (image) image->setVisible(image == shown);
}

}  // namespace engine
