#include "engine/ui/ImageView.h"

#include "engine/ui/detail/Picture.h"

namespace engine::ui {

ImageView::ImageView() = default;

ImageView::~ImageView() { safeRelease(picture); }

ImageView* ImageView::create() { return createInit<ImageView>(); }

ImageView* ImageView::create(const std::string& path) { return createInit<ImageView>(path); }

bool ImageView::init() { return Widget::init(); }

bool ImageView::init(const std::string& path) {
    if (!init()) return false;
    loadTexture(path);
    return true;
}

bool ImageView::loadTexture(const std::string& path) {
    if (picture) {
        removeProtectedChild(picture);
        picture->release();
        picture = nullptr;
    }
    textureFile = path;
    picture = detail::loadPicture(path, getName());
    if (!picture) return false;
    picture->retain();
    addProtectedChild(picture);
    if (isIgnoreContentAdaptWithSize()) {
        adaptContentSize(detail::pictureSize(picture));
    } else {
        onSizeChanged();
    }
    return true;
}

void ImageView::onSizeChanged() { detail::fitPicture(picture, getContentSize()); }

}  // namespace engine::ui
