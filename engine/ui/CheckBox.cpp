/*
 * Shows a background with a mark over it and flips the selected state on each release inside. Both
 * pictures are retained protected children. layoutPictures, run after selection and size changes,
 * alone decides the mark's size, place and visibility.
 */
#include "engine/ui/CheckBox.h"

#include "engine/ui/detail/Picture.h"

namespace engine::ui {

CheckBox::CheckBox() = default;

CheckBox::~CheckBox() {
    safeRelease(background);
    safeRelease(mark);
}

CheckBox* CheckBox::create() { return createInit<CheckBox>(); }

CheckBox* CheckBox::create(const std::string& backgroundPath, const std::string& markPath) {
    return createInit<CheckBox>(backgroundPath, markPath);
}

bool CheckBox::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    return true;
}

bool CheckBox::init(const std::string& backgroundPath, const std::string& markPath) {
    if (!init()) return false;
    loadTextureBackGround(backgroundPath);
    loadTextureFrontCross(markPath);
    return true;
}

bool CheckBox::loadInto(Node*& slot, const std::string& path, int z) {
    if (slot) {
        removeProtectedChild(slot);
        slot->release();
        slot = nullptr;
    }
    slot = detail::loadPicture(path, getName());
    if (!slot) return false;
    slot->retain();
    addProtectedChild(slot, z);
    return true;
}

bool CheckBox::loadTextureBackGround(const std::string& path) {
    bool ok = loadInto(background, path, 0);
    if (ok && isIgnoreContentAdaptWithSize()) {
        adaptContentSize(detail::pictureSize(background));
    } else {
        layoutPictures();
    }
    return ok;
}

bool CheckBox::loadTextureFrontCross(const std::string& path) {
    bool ok = loadInto(mark, path, 1);
    layoutPictures();
    return ok;
}

void CheckBox::setSelected(bool on) {
    selected = on;
    layoutPictures();
}

void CheckBox::onReleasedInside() {
    setSelected(!selected);
    if (!eventCallback) return;
    // The callback is copied because it may replace eventCallback while it runs, and the box is
    // retained so that it outlives a call that drops its last other reference.
    EventCallback callback = eventCallback;
    retain();
    callback(this, selected ? EventType::SELECTED : EventType::UNSELECTED);
    release();
}

void CheckBox::onSizeChanged() { layoutPictures(); }

void CheckBox::layoutPictures() {
    const Size& size = getContentSize();
    detail::fitPicture(background, size);
    // Without a mark the selected state is still kept, and it shows once a mark is loaded.
    if (!mark) return;
    // The mark keeps its own proportions and follows the box's stretch.
    Size boxPixels = detail::pictureSize(background);
    Size markPixels = detail::pictureSize(mark);
    // A 40 x 40 background shown at 80 x 40 gives sx 2 and sy 1, so a 20 x 20 mark becomes 40 x
    // 20, centred at (40, 20). A zero side in the background picture keeps that factor at 1.
    float sx = boxPixels.width > 0.0f ? size.width / boxPixels.width : 1.0f;
    float sy = boxPixels.height > 0.0f ? size.height / boxPixels.height : 1.0f;
    detail::fitPicture(mark, Size(markPixels.width * sx, markPixels.height * sy));
    mark->setPosition(size.width * 0.5f, size.height * 0.5f);
    mark->setVisible(selected);
}

}  // namespace engine::ui
