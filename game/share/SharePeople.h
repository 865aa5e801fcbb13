#pragma once

#include "game/screens/ByBaseStep.h"

namespace engine {
class ClippingNode;
}

/// The party's share overlay: the party picture saved at GameData's share path,
/// shown in its window over a dim layer, with buttons to keep it in the photo
/// album ("quillaby" on the storage root) or send it by e-mail. Takes every
/// touch while it is up; the close button and the back key remove it.
class SharePeople : public ByBaseStep {
public:
    /// Auto-released, or null when the layer cannot be made.
    static SharePeople* create();
    bool init() override;
    /// Removes the overlay; the press is consumed.
    bool onBack() override;
    void touchEnd(engine::ui::Widget* widget) override;

    engine::ClippingNode* getPictureClip() const { return pictureClip; }
    bool isSaving() const { return saving; }

protected:
    engine::ClippingNode* pictureClip = nullptr;
    bool saving = false;

private:
    /// Renders the party picture alone and hands it to the album; the result
    /// dialog follows, and input comes back on.
    void saveToAlbum();
};
