#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// A picture revealed from one side: `percent` of its width shows, from the
/// left edge (the default) or from the right edge. Takes no touches by default.
class LoadingBar : public Widget {
public:
    enum class Direction { LEFT, RIGHT };

    LoadingBar();
    ~LoadingBar() override;
    static LoadingBar* create();
    /// A picture that cannot be loaded logs one line; the bar is still made.
    static LoadingBar* create(const std::string& path, float percent = 100.0f);
    bool init() override;
    virtual bool init(const std::string& path, float percent);

    /// False (one log line) when the picture cannot be loaded.
    bool loadTexture(const std::string& path);
    /// Clamped to 0..100.
    void setPercent(float percent);
    float getPercent() const { return percent; }
    void setDirection(Direction direction);
    Direction getDirection() const { return direction; }
    /// The picture's render node (not a child of the bar), or null.
    Node* getPicture() const { return picture; }

protected:
    void onSizeChanged() override;

private:
    Node* picture = nullptr;
    float percent = 100.0f;
    Direction direction = Direction::LEFT;
};

}  // namespace engine::ui
