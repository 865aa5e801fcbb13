#pragma once

#include "game/screens/ByBaseStep.h"

namespace engine {
class ClippingNode;
class Layer;
class RenderTexture;
}  // namespace engine

/// The photo corner's share overlay: the three characters, wearing their head
/// pictures, over the photo-corner backdrop, shown in the photo window over a
/// dim layer, with buttons to keep the group picture in the photo album
/// ("quillaby" on the storage root) or send it by e-mail. Takes every touch
/// while it is up and silences the idle prompt below; the close button and the
/// back key remove it.
class SharePeople2 : public ByBaseStep {
public:
    /// The group picture's window: lower-left design corner and size in points.
    static constexpr float kWindowX = 85.0f;
    static constexpr float kWindowY = 250.0f;
    static constexpr int kWindowWidth = 464;
    static constexpr int kWindowHeight = 510;

    /// Auto-released, or null when the layer cannot be made.
    static SharePeople2* create();
    bool init() override;
    /// Removes the overlay; the press is consumed.
    bool onBack() override;
    void touchEnd(engine::ui::Widget* widget) override;

    /// The group picture: what lies in the window, as an auto-released
    /// 464 × 510 RGBA8888 render texture; null without a renderer.
    engine::RenderTexture* getImage();

    engine::ClippingNode* getClip() const { return clip; }
    engine::Layer* getGroupLayer() const { return groupLayer; }
    bool isSaving() const { return saving; }

protected:
    engine::ClippingNode* clip = nullptr;
    engine::Layer* groupLayer = nullptr;
    bool saving = false;

private:
    void addCharacters();
    /// Hands the group picture to the album; the result dialog follows, and input comes back on.
    void saveToAlbum();
    /// Writes the group picture to a new share path and sends it; a failed write
    /// shows the failure dialog and sends nothing.
    void sendEmail();
};
