#pragma once

#include "engine/scene/MenuItem.h"

namespace engine {

/// A menu item showing one of three pictures: normal, pressed while a finger
/// is on it, disabled while disabled (each falls back to the normal one when
/// absent). The pictures become its children at the lower-left corner; its
/// content size is the normal picture's.
class MenuItemSprite : public MenuItem {
public:
    /// Null when `normal` is null.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, const Callback& callback);
    static MenuItemSprite* create(Node* normal, Node* selected, const Callback& callback = nullptr) {
        return create(normal, selected, nullptr, callback);
    }
    virtual bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, const Callback& callback);

    Node* getNormalImage() const { return normalImage; }
    Node* getSelectedImage() const { return selectedImage; }
    Node* getDisabledImage() const { return disabledImage; }
    void setNormalImage(Node* image);
    void setSelectedImage(Node* image);
    void setDisabledImage(Node* image);

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;

protected:
    MenuItemSprite();

private:
    void replaceImage(Node*& slot, Node* image);
    void updateImagesVisibility();

    Node* normalImage = nullptr;
    Node* selectedImage = nullptr;
    Node* disabledImage = nullptr;
};

}  // namespace engine
