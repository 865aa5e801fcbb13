#include "engine/ui/Button.h"

#include "engine/ui/detail/Picture.h"

namespace engine::ui {

Button::Button() = default;

Button::~Button() {
    safeRelease(normalPicture);
    safeRelease(pressedPicture);
    safeRelease(disabledPicture);
}

Button* Button::create() { return createInit<Button>(); }

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    return createInit<Button>(normal, pressed, disabled);
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool Button::init(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    if (!init()) return false;
    loadTextures(normal, pressed, disabled);
    return true;
}

void Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled) {
    loadTextureNormal(normal);
    if (!pressed.empty()) loadTexturePressed(pressed);
    if (!disabled.empty()) loadTextureDisabled(disabled);
}

bool Button::loadInto(Node*& slot, const std::string& path) {
    if (slot) {
        removeProtectedChild(slot);
        slot->release();
        slot = nullptr;
    }
    slot = detail::loadPicture(path, getName());
    if (!slot) {
        updateShownPicture();
        return false;
    }
    slot->retain();
    slot->setVisible(false);
    addProtectedChild(slot);
    return true;
}

bool Button::loadTextureNormal(const std::string& path) {
    bool ok = loadInto(normalPicture, path);
    if (ok && isIgnoreContentAdaptWithSize()) {
        adaptContentSize(detail::pictureSize(normalPicture));
    } else {
        onSizeChanged();
    }
    return ok;
}

bool Button::loadTexturePressed(const std::string& path) {
    bool ok = loadInto(pressedPicture, path);
    onSizeChanged();
    return ok;
}

bool Button::loadTextureDisabled(const std::string& path) {
    bool ok = loadInto(disabledPicture, path);
    onSizeChanged();
    return ok;
}

void Button::setPressedActionEnabled(bool on) {
    pressedActionEnabled = on;
    updateShownPicture();
}

void Button::setTitleText(const std::string& text) { titleText = text; }

void Button::onPressStateChanged() { updateShownPicture(); }

void Button::onBrightStateChanged() { updateShownPicture(); }

void Button::onSizeChanged() { updateShownPicture(); }

void Button::updateShownPicture() {
    Node* wanted = normalPicture;
    float zoom = 1.0f;
    if (!isEnabled() || !isBright()) {
        if (disabledPicture) wanted = disabledPicture;
    } else if (isHighlighted()) {
        if (pressedPicture) wanted = pressedPicture;
        if (pressedActionEnabled) zoom = kPressedZoom;
    }
    for (Node* picture : {normalPicture, pressedPicture, disabledPicture}) {
        if (picture) picture->setVisible(picture == wanted);
    }
    shown = wanted;
    detail::fitPicture(shown, getContentSize(), zoom);
}

}  // namespace engine::ui
