#pragma once

#include <string>

#include "engine/math/Size.h"

namespace engine {
class Node;
}

namespace engine::ui::detail {

/// Loads a widget's picture as a render node (a sprite through the texture
/// cache). A missing or undecodable picture gives null and exactly one log
/// line naming `widgetName` and the current layout file (see LoadContext).
Node* loadPicture(const std::string& path, const std::string& widgetName);
/// The picture's size in points at scale 1.
Size pictureSize(const Node* picture);
/// Centres `picture` in a widget of `size` and stretches it to that size;
/// `zoom` multiplies the stretch about the centre (the pressed-zoom).
void fitPicture(Node* picture, const Size& size, float zoom = 1.0f);
/// Shows `fraction` (0..1) of the picture's width, from its left edge or from its
/// right edge, stretched so that the whole picture would cover `size`.
void revealPicture(Node* picture, const Size& size, float fraction, bool fromRight);

/// While alive, picture log lines name `file` (the layout being loaded).
class LoadContext {
public:
    explicit LoadContext(const std::string& file);
    ~LoadContext();
    LoadContext(const LoadContext&) = delete;
    LoadContext& operator=(const LoadContext&) = delete;
    /// The file being loaded, or "" outside a load.
    static const std::string& currentFile();

private:
    std::string previous;
};

}  // namespace engine::ui::detail
