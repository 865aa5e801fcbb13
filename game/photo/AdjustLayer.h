#pragma once

#include "game/screens/ByBaseStep.h"

namespace engine {
class ClippingNode;
}
class ContorlLayer;
class MultiSprite;

/// The face adjust overlay: the picture handed over in `GameData::adjustSprite`
/// is moved with one finger and turned and scaled with two inside the photo
/// window, over a backdrop. "Yes" cuts the face out through the face mask and
/// writes it as "myHead<n>.png" (n = `GameData::ajustPeopleIndex`) into the
/// writable folder; the line-up then brings that character back wearing it.
/// Dims the line-up and takes every touch while it is up; multi-touch is on
/// exactly while it is on stage.
class AdjustLayer : public ByBaseStep {
public:
    static constexpr const char* kMask = "takePhoto/photo/face.png";
    static constexpr const char* kBackdrop = "bg(1).jpg";

    static AdjustLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    bool onBack() override;
    void touchEnd(engine::ui::Widget* widget) override;

    /// Takes the picture handed over, if any, into the window with the backdrop behind it.
    void changePic();

    MultiSprite* getPhoto() const { return photo; }
    engine::ClippingNode* getPhotoClip() const { return photoClip; }

private:
    ContorlLayer* host() const;
    /// Renders the mask rectangle through the mask and saves it; false (logged) when it cannot be written.
    bool cutFace();
    void closeSelf();

    MultiSprite* photo = nullptr;
    engine::ClippingNode* photoClip = nullptr;
};
