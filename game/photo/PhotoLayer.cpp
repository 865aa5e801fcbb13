/*
 * Runs one camera shot from opening the camera to handing over the picture. init opens the camera
 * and registers this layer for the capture; completeCapture turns the answer into a custom event,
 * which the listener added in onEnterTransitionDidFinish passes to captureArrived. That fills
 * GameData::adjustSprite, opens the adjust screen and removes this layer. Whether the layer leaves
 * that way or through closeSelf, onExitTransitionDidStart makes the line-up whole again and closes
 * the camera.
 */
#include "game/photo/PhotoLayer.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventCustom.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerCustom.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/LayoutReader.h"
#include "framework/EventPromotLayer.h"
#include "framework/MyDialog.h"
#include "game/bridges/CameraHelper.h"
#include "game/data/GameData.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/photo/ContorlLayer.h"
#include "game/widgets/MultiSprite.h"

using namespace engine;

namespace {
const char* const kLayout = "trellisUi/take photo.json";
const char* const kNoCameraText =
    "This app does not have access to your camera.You can enable access in Privacy Setting";
}  // namespace

PhotoLayer* PhotoLayer::create() { return createInit<PhotoLayer>(); }

bool PhotoLayer::init() {
    if (!ByBaseStep::init()) return false;
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        addChild(uiRoot, 0);
    } else {
        log("PhotoLayer: no layout %s, the camera screen has no buttons", kLayout);
    }
    capturing = false;
    CameraHelper* camera = CameraHelper::getInstance();
    if (camera->isCameraEnable()) {
        camera->open();
        camera->setCaptureCall(this);
    }
    // Nothing under the camera screen may be touched while it is up.
    auto* barrier = EventListenerTouchOneByOne::create();
    barrier->setSwallowTouches(true);
    // Returning true claims the touch, and with swallowing on it goes no further. The layout's
    // buttons are children of this layer, so they are asked before it.
    barrier->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(barrier, this);
    // The most recent prompt on stage: it keeps the line-up's prompt quiet.
    addChild(EventPromotLayer::create(), 0);
    return true;
}

ContorlLayer* PhotoLayer::host() const { return dynamic_cast<ContorlLayer*>(getParent()); }

void PhotoLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    // Done here and not in init, because host() needs the parent, which is set only after create()
    // has returned.
    if (ContorlLayer* h = host()) h->addMask();
    auto* listener = EventListenerCustom::create(kCaptureEvent, [this](EventCustom* event) {
        captureArrived(static_cast<Texture2D*>(event->getUserData()));
    });
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
}

void PhotoLayer::onExitTransitionDidStart() {
    if (ContorlLayer* h = host()) h->hidMask();
    CameraHelper* camera = CameraHelper::getInstance();
    camera->close();
    // Only our own registration: a later camera screen's must survive.
    if (camera->getCaptureCall() == this) camera->setCaptureCall(nullptr);
    ByBaseStep::onExitTransitionDidStart();
}

void PhotoLayer::closeSelf() {
    // Kept alive until the callback that closed it has returned.
    retain();
    autorelease();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
    removeFromParent();
}

bool PhotoLayer::onBack() {
    closeSelf();
    // Reported as consumed, so the same press does not also bring up the start-over question.
    return true;
}

void PhotoLayer::touchEnd(ui::Widget* widget) {
    const std::string& name = widget->getName();
    CameraHelper* camera = CameraHelper::getInstance();
    if (name == "take_btn_reversal") {
        if (!capturing) camera->swapFrontAndBackCameras();
    } else if (name == "take_btn_photo") {
        if (capturing) return;
        // Set before the capture is asked for, so that a second press returns above and the
        // cameras cannot be swapped under a pending shot.
        capturing = true;
        if (camera->isCameraEnable()) {
            camera->capture();
            return;
        }
        MyDialog* dialog = MyDialog::create(kNoCameraText, "ui02_btn_ok.png", "");
        BaseScene* scene = GameControl::getInstance()->getCurentScene();
        if (dialog && scene) scene->addChild(dialog);
    } else if (name == "take_btn_close") {
        closeSelf();
    }
}

void PhotoLayer::completeCapture(Texture2D* texture) {
    Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(kCaptureEvent, texture);
}

void PhotoLayer::saveToAlbum(bool) {}

void PhotoLayer::captureArrived(Texture2D* texture) {
    // removeFromParent at the end may drop the last reference while this method and the event
    // dispatch that called it are still running; the extra reference puts the destruction off.
    retain();
    autorelease();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
    GameData::adjustSprite.clear();
    if (texture && texture->getPixelsHigh() > 0) {
        if (MultiSprite* photo = MultiSprite::createWithTex(texture)) {
            // Fits the photo to the visible height: a picture 1280 pixels high on a visible height
            // of 960 gets 0.75. The height test above keeps this from dividing by zero.
            photo->setScale(Director::getInstance()->getVisibleSize().height / texture->getPixelsHigh());
            GameData::adjustSprite.pushBack(photo);
        }
    }
    // Read before removeFromParent, which clears the parent. The adjust screen opens without a
    // usable texture too, and adjustSprite is then empty.
    ContorlLayer* h = host();
    if (h) h->goToAdjustLayer();
    removeFromParent();
}
