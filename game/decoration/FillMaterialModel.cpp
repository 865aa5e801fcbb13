/*
 * Implements a decoration piece: a frame sprite carrying the picture, a close button and a zoom
 * button as children. A touch on the picture moves the piece, one on the zoom button scales and
 * turns it, and the close button deletes it through deleteCallback. The frame and buttons show
 * while the piece is handled and are hidden by a timer; the timers share kHideKey, so one
 * unschedule cancels the pending hide. The touch listener is registered when the piece enters a
 * screen and removed when it leaves, since a piece can outlive the screen that shows it.
 */
#include "game/decoration/FillMaterialModel.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "framework/SoundPlayer.h"
#include "game/widgets/Button.h"

using namespace engine;

namespace {

const char* const kFrameShown = "controlTip_bg.png";
const char* const kFrameHidden = "controlTip_bg_Clear.png";
const char* const kCloseButton = "ui/decoration/dec_btn_close.png";
const char* const kZoomButton = "ui/decoration/dec_btn_zoom.png";
constexpr float kDegreesPerRadian = 57.29578f;

/// The signed angle from `from` to `to`, counter-clockwise positive, in
/// radians; 0 when either vector is zero (a finger on the pivot).
float signedAngle(Vec2 from, Vec2 to) {
    // From (1, 0) to (0, 1) the cross product is 1 and the dot product 0, which gives a quarter
    // turn, +90 degrees after conversion.
    const float cross = from.x * to.y - from.y * to.x;
    const float dot = from.x * to.x + from.y * to.y;
    if (cross == 0.0f && dot == 0.0f) return 0.0f;
    return std::atan2(cross, dot);
}

}  // namespace

FillMaterialModel* FillMaterialModel::create(const std::string& path) {
    auto* piece = new FillMaterialModel();
    if (piece->init(path)) {
        piece->autorelease();
        return piece;
    }
    delete piece;
    return nullptr;
}

// The director may already be gone at shutdown, so it is not created anew just to unregister. The
// release matches the retain in onEnterTransitionDidFinish.
FillMaterialModel::~FillMaterialModel() {
    if (!listener) return;
    if (Director* director = Director::getInstanceIfAlive()) director->getEventDispatcher()->removeEventListener(listener);
    listener->release();
}

bool FillMaterialModel::init(const std::string& path) {
    // The frame picture is the one resource the piece cannot do without; missing buttons or a
    // missing picture are logged and tolerated.
    if (!initWithFile(kFrameShown)) return false;
    resourceName = path;

    closeButton = Button::create(kCloseButton);
    if (closeButton) {
        // Swallowing keeps a tap on the close button from also reaching the piece's listener and
        // starting a move.
        closeButton->setSwallowTouches(true);
        closeButton->endedCallback = [this](EventSprite* sender, int, Touch*) { deleteSelf(sender); };
    } else {
        engine::log("FillMaterialModel: no close button \"%s\"", kCloseButton);
    }
    zoomButton = Button::create(kZoomButton);
    if (zoomButton) {
        // It does not swallow: the piece's own listener behind it takes the
        // same touch and turns it into the zoom.
        zoomButton->beganCallback = [this](EventSprite*, int, Touch*) {
            touchMode = kModeZoom;
            return true;
        };
    } else {
        engine::log("FillMaterialModel: no zoom button \"%s\"", kZoomButton);
    }

    // Picture and buttons share z 0, so the order of adding puts the buttons in front of the
    // picture.
    picture = Sprite::create(path);
    if (picture) {
        picture->setPosition(Vec2(kFrameSide / 2.0f, kFrameSide / 2.0f));
        addChild(picture, 0);
    } else {
        // The piece still records its path; the screens that rebuild the
        // cupcake load the picture themselves.
        engine::log("FillMaterialModel: no picture \"%s\"", path.c_str());
    }
    if (zoomButton) {
        zoomButton->setPosition(Vec2(kFrameSide, 0.0f));
        addChild(zoomButton, 0);
    }
    if (closeButton) {
        closeButton->setPosition(Vec2(0.0f, kFrameSide));
        addChild(closeButton, 0);
    }
    return true;
}

void FillMaterialModel::deleteSelf(EventSprite*) {
    // The owner's callback drops the record's reference and the parent drops
    // its own: keep the piece to the end of the frame, as this runs inside
    // its own button's callback.
    retain();
    autorelease();
    SoundPlayer::getInstance()->playEffect("sound/new/delete.mp3");
    if (deleteCallback) {
        // The local copy keeps the function alive while it runs, even if the call changes the
        // member.
        auto callback = deleteCallback;
        callback(this);
    }
    removeFromParent();
}

void FillMaterialModel::putOnFrame(const char* path) {
    // Swaps just the sprite's own picture and leaves the children alone; if loading fails, the
    // present frame stays.
    if (Sprite* fresh = Sprite::create(path)) setSpriteFrame(fresh->getSpriteFrame());
}

void FillMaterialModel::showFrame() {
    if (closeButton) closeButton->setVisible(true);
    if (zoomButton) zoomButton->setVisible(true);
    putOnFrame(kFrameShown);
    frameShown = true;
}

void FillMaterialModel::showBox() {
    showFrame();
    // The frame goes again after kShowSeconds unless a touch cancels the timer first.
    scheduleOnce([this](float dt) { updateTipsFrameStatus(dt); }, kShowSeconds, kHideKey);
}

void FillMaterialModel::sureClick() {
    // Cancelled first, so that an old timer cannot hide the frame in the middle of a later
    // handling.
    unschedule(kHideKey);
    updateTipsFrameStatus(0.0f);
}

void FillMaterialModel::updateTipsFrameStatus(float) {
    if (closeButton) closeButton->setVisible(false);
    if (zoomButton) zoomButton->setVisible(false);
    // The frame is exchanged for another picture rather than made invisible, because hiding this
    // node would hide the decoration picture with it.
    putOnFrame(kFrameHidden);
    frameShown = false;
}

bool FillMaterialModel::onTouchBegan(Touch* touch, Event*) {
    if (!enabled) return false;
    // Testing in the piece's own coordinates keeps the hit areas right when it is turned or
    // scaled.
    const Vec2 p = convertToNodeSpace(touch->getLocation());
    const bool onPicture = picture && picture->getBoundingBox().containsPoint(p);
    const bool onZoom = zoomButton && zoomButton->getBoundingBox().containsPoint(p);
    if (!onPicture && !onZoom) return false;
    // With the handles hidden, a touch in the zoom corner is refused, even where the picture
    // reaches into it.
    if (onZoom && !zoomButton->isVisible()) return false;

    if (!frameShown) showFrame();
    // The handles must not vanish during a drag; onTouchEnded starts the timer again.
    if (isScheduled(kHideKey)) unschedule(kHideKey);
    // On the zoom box the mode is the zoom button's: it lies in front of the
    // piece and has already set it.
    if (!onZoom) touchMode = kModeMove;
    startRotation = getRotation();
    return true;
}

void FillMaterialModel::onTouchMoved(Touch* touch, Event*) {
    if (touchMode == kModeMove) {
        // The piece's position is clamped to the allowed range, so it cannot be dragged out of
        // reach.
        Vec2 position = getPosition() + touch->getDelta();
        if (position.x < kMinX) position.x = kMinX;
        if (position.x > kMaxX) position.x = kMaxX;
        if (position.y < kMinY) position.y = kMinY;
        if (position.y > kMaxY) position.y = kMaxY;
        setPosition(position);
        return;
    }
    // Zoom, and also a move that began with no mode set.
    const Vec2 centre = getPosition();
    const Vec2 now = touch->getLocation() - centre;
    // The scale follows the finger's distance from the centre, not the earlier scale:
    // kUnitDistance gives 1 and twice that gives 2, before the limits apply.
    float scale = now.length() / kUnitDistance;
    if (scale < kMinScale) scale = kMinScale;
    if (scale > kMaxScale) scale = kMaxScale;
    setScale(scale);
    // Measured from the touch's start rather than the last move, so no error adds up. Node
    // rotation runs clockwise, hence the subtraction: from rotation 30, a finger going from right
    // of the centre to above it turns +90 and gives -60.
    const float turned = signedAngle(touch->getStartLocation() - centre, now) * kDegreesPerRadian;
    setRotation(startRotation - turned);
}

void FillMaterialModel::onTouchEnded(Touch*, Event*) {
    touchMode = kModeNone;
    // A cancelled touch comes through here as well, so the mode is cleared and the frame hidden in
    // both cases.
    scheduleOnce([this](float dt) { updateTipsFrameStatus(dt); }, kTouchSeconds, kHideKey);
}

void FillMaterialModel::onTouchCancelled(Touch* touch, Event* event) { onTouchEnded(touch, event); }

void FillMaterialModel::onEnterTransitionDidFinish() {
    Sprite::onEnterTransitionDidFinish();
    scheduleOnce([this](float dt) { updateTipsFrameStatus(dt); }, kShowSeconds, kHideKey);
    if (!listener) {
        listener = EventListenerTouchOneByOne::create();
        // Keeps the listener alive while it is unregistered between screens, so the same one is
        // registered again on the next entry.
        listener->retain();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    }
    // Scene graph priority offers touches to the piece drawn in front first.
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void FillMaterialModel::onExitTransitionDidStart() {
    // Without this, a piece that is off screen but still held by its record would stay registered,
    // and the next entry would register its listener again.
    if (listener) getEventDispatcher()->removeEventListener(listener);
    Sprite::onExitTransitionDidStart();
}
