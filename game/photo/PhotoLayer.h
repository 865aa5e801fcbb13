#pragma once

#include "game/bridges/CaptureCallback.h"
#include "game/screens/ByBaseStep.h"

class ContorlLayer;

/// The camera overlay of the photo corner, for the character in
/// `GameData::ajustPeopleIndex`: while it is on stage the host's photo window
/// is a hole through which the camera's preview shows. Switch, shoot once,
/// close; the shot comes back through the camera bridge and goes on to the
/// face adjust screen. It takes every touch while it is up.
class PhotoLayer : public ByBaseStep, public CaptureCallback {
public:
    static constexpr const char* kCaptureEvent = "cptureEnd";

    static PhotoLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
    /// Closes this overlay only.
    bool onBack() override;
    void touchEnd(engine::ui::Widget* widget) override;

    /// Dispatches "cptureEnd" with the texture (engine thread).
    void completeCapture(engine::Texture2D* texture) override;
    void saveToAlbum(bool saved) override;

    bool isCapturing() const { return capturing; }

private:
    ContorlLayer* host() const;
    /// The capture listener: hands the photo over to the adjust screen and leaves.
    void captureArrived(engine::Texture2D* texture);
    /// Silences every listener of this screen and its children, then leaves the host.
    void closeSelf();

    bool capturing = false;
};
