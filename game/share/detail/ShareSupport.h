#pragma once

#include <string>

namespace engine {
class ClippingNode;
class Image;
class Layer;
class Node;
}  // namespace engine

/// What the two share overlays have in common. Engine thread only.
namespace share_detail {

extern const char* const kLayout;          ///< "trellisUi/album.json"
extern const char* const kAlbumButton;     ///< "album_btn_album"
extern const char* const kEmailButton;     ///< "album_btn_email"
extern const char* const kCloseButton;     ///< "album_btn_close"
extern const char* const kAlbumFolder;     ///< "quillaby", under the storage root
extern const char* const kEmailSubject;
extern const char* const kEmailBody;
extern const char* const kSavedMessage;
extern const char* const kNotSavedMessage;

/// The z order at which the result dialogs go into the current scene: in front
/// of every overlay (the party's share screen sits at 200).
constexpr int kDialogZOrder = 1000;

/// Puts the dim colour layer (0, 0, 0, 155) at z 0 of `overlay` and registers a
/// listener for it that takes and swallows every touch.
void dimAndTakeEveryTouch(engine::Layer* overlay);

/// A clipping node whose stencil is a white filled rectangle with its
/// lower-left corner at design point (x, y) (mapped through the visible
/// rectangle) and `width` × `height` points.
engine::ClippingNode* makeWindowClip(float x, float y, float width, float height);

/// Adds the one-button dialog for an album or share-file result to the current scene.
void showSaveResult(bool success);

/// Runs the renderer once (nothing without one).
void runRenderer();

/// Switches the engine's whole input dispatch.
void setInputEnabled(bool enabled);

/// Removes `node` from its parent but keeps it alive to the end of the frame,
/// so that the button or key callback that closes it can return into it.
void removeSafely(engine::Node* node);

}  // namespace share_detail
