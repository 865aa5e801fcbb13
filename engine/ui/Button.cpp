/*
 * Draws a button from up to three pictures and a title label, kept as protected children and also
 * retained through member pointers. Presses, brightness and size changes lead to
 * updateShownPicture, which picks the one picture to show and fits it to the button. Title setters
 * store their value first and then call updateTitle, which creates, refreshes or removes the
 * label, so they can be called in any order.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Label.h"
#include "engine/ui/detail/Picture.h"

namespace engine::ui {

Button::Button() = default;

Button::~Button() {
    safeRelease(normalPicture);
    safeRelease(pressedPicture);
    safeRelease(disabledPicture);
    safeRelease(title);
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

// Replaces the node in one slot. The old node is detached before the slot's reference is released,
// and the new one is retained to match, so a filled slot owns one reference until the next load or
// the destructor.
bool Button::loadInto(Node*& slot, const std::string& path) {
    if (slot) {
        removeProtectedChild(slot);
        slot->release();
        slot = nullptr;
    }
    slot = detail::loadPicture(path, getName());
    if (!slot) {
        // shown may still point at the node just released, so it is chosen afresh before
        // returning.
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

void Button::setTitleText(const std::string& text) {
    titleText = text;
    updateTitle();
}

void Button::setTitleFontSize(float points) {
    // Zero, negative and NaN sizes fail this test and give the default.
    titleFontSize = points > 0.0f ? points : kDefaultTitleFontSize;
    updateTitle();
}

void Button::setTitleColor(const Color3B& color) {
    titleColor = color;
    updateTitle();
}

void Button::setTitleFontName(const std::string& path) {
    titleFontName = path.empty() ? kDefaultTitleFont : path;
    // updateTitle passes the font only when it creates a label, so an existing one is told here.
    if (title) title->setFontFile(titleFontName);
    updateTitle();
}

void Button::updateTitle() {
    if (titleText.empty()) {
        if (title) {
            removeProtectedChild(title);
            title->release();
            title = nullptr;
        }
        return;
    }
    if (!title) {
        title = Label::create(titleText, titleFontName, titleFontSize);
        // titleText stays stored, so the next title setter tries again to make the label.
        if (!title) return;
        title->retain();
        title->setHorizontalAlignment(TextHAlignment::CENTER);
        // Over every picture.
        addProtectedChild(title, 1);
    }
    title->setString(titleText);
    title->setFontSize(titleFontSize);
    title->setTextColor(Color4B(titleColor, 255));
    title->setAnchorPoint(Vec2::ANCHOR_MIDDLE);
    title->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

void Button::onPressStateChanged() { updateShownPicture(); }

void Button::onBrightStateChanged() { updateShownPicture(); }

void Button::onSizeChanged() {
    updateShownPicture();
    if (title) title->setPosition(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
}

// Disabled or not bright wins over highlighted, and a missing picture falls back to the normal
// one. The zoom needs no pressed picture: with it on and none loaded, the normal picture is drawn
// at 1.1 while highlighted. With no normal picture either, shown becomes null.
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
