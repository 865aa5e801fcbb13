/*
 * Draws a panel's optional colour fill and picture behind its children and can clip its drawing to
 * its rectangle. Both backgrounds are retained protected children that onSizeChanged fits to the
 * panel, while applyDisplayedLook tints the fill with the displayed colour and opacity.
 */
#include "engine/ui/Layout.h"

#include "engine/scene/ColorLayer.h"
#include "engine/ui/detail/Picture.h"
#include "engine/ui/detail/Scissor.h"

namespace engine::ui {

namespace {
// The fill lies behind the picture.
constexpr int kFillZ = -2;
constexpr int kImageZ = -1;
}  // namespace

Layout::Layout() { setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT); }

Layout::~Layout() {
    safeRelease(colorFill);
    safeRelease(image);
}

Layout* Layout::create() { return createInit<Layout>(); }

bool Layout::init() {
    if (!Widget::init()) return false;
    // The size comes from the caller; a background picture is stretched to it and does not change
    // it.
    ignoreContentAdaptWithSize(false);
    return true;
}

void Layout::setBackGroundColor(const Color3B& color, uint8_t opacity) {
    fillColor = color;
    fillOpacity = opacity;
    if (!colorFill) {
        colorFill = ColorLayer::create();
        if (!colorFill) return;
        colorFill->retain();
        addProtectedChild(colorFill, kFillZ);
    }
    // A new fill has neither the panel's size nor its tint yet, so both are applied at once.
    onSizeChanged();
    applyDisplayedLook();
}

void Layout::removeBackGroundColor() {
    if (!colorFill) return;
    removeProtectedChild(colorFill);
    colorFill->release();
    colorFill = nullptr;
}

bool Layout::setBackGroundImage(const std::string& path) {
    removeBackGroundImage();
    // Set after the removal above, which clears it. It keeps the path even if the load then fails.
    imageFile = path;
    image = detail::loadPicture(path, getName());
    if (!image) return false;
    image->retain();
    addProtectedChild(image, kImageZ);
    onSizeChanged();
    return true;
}

void Layout::removeBackGroundImage() {
    imageFile.clear();
    if (!image) return;
    removeProtectedChild(image);
    image->release();
    image = nullptr;
}

void Layout::onSizeChanged() {
    const Size& size = getContentSize();
    if (colorFill) {
        colorFill->setIgnoreAnchorPointForPosition(true);
        colorFill->setPosition(Vec2::ZERO);
        colorFill->setContentSize(size);
    }
    detail::fitPicture(image, size);
}

void Layout::applyDisplayedLook() {
    Widget::applyDisplayedLook();
    if (!colorFill) return;
    const Color3B& shown = getDisplayedColor();
    // Each channel is scaled by the displayed one: 200 under a displayed 128 gives 200 * 128 / 255
    // = 100, rounded down. The product is computed as int, so it does not wrap at 255.
    colorFill->setColor(Color3B(static_cast<uint8_t>(fillColor.r * shown.r / 255),
                                static_cast<uint8_t>(fillColor.g * shown.g / 255),
                                static_cast<uint8_t>(fillColor.b * shown.b / 255)));
    colorFill->setOpacity(static_cast<uint8_t>(fillOpacity * getDisplayedOpacity() / 255));
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentToWorld) {
    if (!isVisible()) return;
    if (!clipping) {
        Widget::visit(renderer, parentToWorld);
        return;
    }
    // The scissor is a named local so that it lasts through the visit below; as a temporary it
    // would end before the children are drawn.
    detail::ScopedScissor scissor(renderer, parentToWorld.after(getNodeToParentTransform()), getContentSize());
    Widget::visit(renderer, parentToWorld);
}

}  // namespace engine::ui
