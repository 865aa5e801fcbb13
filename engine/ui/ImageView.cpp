/*
 * Shows a single picture, swapped by loadTexture and fitted again to the content size whenever
 * that changes.
 */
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
    // Stored before the load, so getTextureFile gives the requested path even after a failure.
    textureFile = path;
    return replacePicture(picture, path);
}

void ImageView::onSizeChanged() { detail::fitPicture(picture, getContentSize()); }

}  // namespace engine::ui
