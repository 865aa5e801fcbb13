#pragma once

#include <string>

#include "engine/ui/Widget.h"

namespace engine::ui {

/// One picture, stretched to the widget's size (which follows the picture
/// unless set explicitly). Takes no touches by default.
class ImageView : public Widget {
public:
    ImageView();
    ~ImageView() override;
    static ImageView* create();
    /// A picture that cannot be loaded logs one line; the view is still made (empty, 0 × 0).
    static ImageView* create(const std::string& path);
    bool init() override;
    virtual bool init(const std::string& path);

    /// Replaces the picture; false (one log line) when it cannot be loaded, and the view then draws nothing.
    bool loadTexture(const std::string& path);
    const std::string& getTextureFile() const { return textureFile; }
    /// The picture's render node (not a child of the view), or null.
    Node* getPicture() const { return picture; }

protected:
    void onSizeChanged() override;

private:
    Node* picture = nullptr;
    std::string textureFile;
};

}  // namespace engine::ui
