#pragma once

#include <functional>
#include <string>

#include "engine/scene/Sprite.h"

namespace engine {
class Event;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine
class Button;
class EventSprite;

/// One decoration piece placed on the cupcake: its picture centred in a
/// 254 × 254 tip frame ("controlTip_bg.png" while shown, "controlTip_bg_Clear.png"
/// while hidden), a zoom button at the frame's lower right corner and a close
/// button at its upper left. One finger moves the piece (x 100..550,
/// y 300..900 in its parent's coordinates); a finger that starts on the zoom
/// button scales and turns it. The frame shows while the piece is handled and
/// hides 1.0 s after the touch ends, 1.5 s after entry or `showBox`.
///
/// The eating and party screens rebuild the cupcake from each piece's picture
/// path (`getResourceName`), position, z-order, scale and rotation.
class FillMaterialModel : public engine::Sprite {
public:
    /// The frame's side, in points; the picture sits at its centre.
    static constexpr float kFrameSide = 254.0f;
    /// The finger distance from the piece's position that gives scale 1.
    static constexpr float kUnitDistance = 141.42136f;
    static constexpr float kMinScale = 0.5f;
    static constexpr float kMaxScale = 1.5f;
    /// The move limits, in the parent's coordinates.
    static constexpr float kMinX = 100.0f;
    static constexpr float kMaxX = 550.0f;
    static constexpr float kMinY = 300.0f;
    static constexpr float kMaxY = 900.0f;
    /// The frame hides this long after entry or `showBox` (seconds)…
    static constexpr float kShowSeconds = 1.5f;
    /// … and this long after a touch ends.
    static constexpr float kTouchSeconds = 1.0f;
    /// The timer key of the pending hide.
    static constexpr const char* kHideKey = "updateTipsFrameStatus";

    enum TouchMode { kModeNone = 0, kModeMove = 1, kModeZoom = 2 };

    /// A piece showing the picture at `path`; auto-released, or null when the
    /// frame picture cannot be loaded. A missing piece picture is only logged.
    static FillMaterialModel* create(const std::string& path);

    ~FillMaterialModel() override;

    using engine::Sprite::init;
    virtual bool init(const std::string& path);
    virtual bool onTouchBegan(engine::Touch* touch, engine::Event* event);
    virtual void onTouchMoved(engine::Touch* touch, engine::Event* event);
    virtual void onTouchEnded(engine::Touch* touch, engine::Event* event);
    virtual void onTouchCancelled(engine::Touch* touch, engine::Event* event);
    /// Hides the frame and its buttons (the timer's callback).
    virtual void updateTipsFrameStatus(float dt);

    /// Plays "sound/new/delete.mp3", calls `deleteCallback` (when set) and
    /// leaves the parent. The piece lives on to the end of the frame.
    void deleteSelf(EventSprite* sender);
    /// Shows the frame and its buttons and hides them again after 1.5 s.
    void showBox();
    /// Hides the frame at once (a pending hide is cancelled).
    void sureClick();
    /// A disabled piece takes no touch; the listener stays registered.
    void setEnable(bool enable) { enabled = enable; }
    bool isEnable() const { return enabled; }
    /// The picture path given to create.
    const char* getResourceName() const { return resourceName.c_str(); }

    /// The picture sprite, or null when its file was missing.
    engine::Sprite* getPicture() const { return picture; }
    Button* getCloseButton() const { return closeButton; }
    Button* getZoomButton() const { return zoomButton; }
    int getTouchMode() const { return touchMode; }
    bool isFrameShown() const { return frameShown; }

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;

    /// Called by `deleteSelf` with the piece before it leaves its parent; may be empty.
    std::function<void(FillMaterialModel*)> deleteCallback;

private:
    /// Puts on the frame picture `path` by taking a fresh sprite's frame.
    void putOnFrame(const char* path);
    void showFrame();

    Button* closeButton = nullptr;
    Button* zoomButton = nullptr;
    engine::Sprite* picture = nullptr;
    engine::EventListenerTouchOneByOne* listener = nullptr;  // retained
    int touchMode = kModeNone;
    float startRotation = 0.0f;
    bool frameShown = true;
    std::string resourceName;
    bool enabled = true;
};
