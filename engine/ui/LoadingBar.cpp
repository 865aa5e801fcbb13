/*
 * Shows part of a picture in proportion to a percentage. Every change of picture, percentage,
 * direction or size ends in onSizeChanged(), which recomputes the revealed part from the stored
 * fields, so the setters can be called in any order.
 */
#include "engine/ui/LoadingBar.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/detail/Picture.h"

namespace engine::ui {

LoadingBar::LoadingBar() = default;

LoadingBar::~LoadingBar() { safeRelease(picture); }

LoadingBar* LoadingBar::create() { return createInit<LoadingBar>(); }

LoadingBar* LoadingBar::create(const std::string& path, float startPercent) {
    return createInit<LoadingBar>(path, startPercent);
}

bool LoadingBar::init() { return Widget::init(); }

bool LoadingBar::init(const std::string& path, float startPercent) {
    if (!init()) return false;
    // The picture is still null here; a successful load below reaches onSizeChanged() again and
    // applies this percentage to it.
    setPercent(startPercent);
    loadTexture(path);
    return true;
}

bool LoadingBar::loadTexture(const std::string& path) {
    return replacePicture(picture, path);
}

void LoadingBar::setPercent(float value) {
    // NaN would poison the picture's rectangle; treat it as empty.
    percent = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 100.0f);
    onSizeChanged();
}

void LoadingBar::setDirection(Direction d) {
    direction = d;
    onSizeChanged();
}

void LoadingBar::onSizeChanged() {
    detail::revealPicture(picture, getContentSize(), percent / 100.0f, direction == Direction::RIGHT);
}

}  // namespace engine::ui
