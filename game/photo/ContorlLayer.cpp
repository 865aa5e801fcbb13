/*
 * Builds the photo corner as a tree in which the line-up hangs inside the clipping node, while the
 * overlays are added straight to this layer, beside that node. The mask polygons therefore cut
 * only the line-up, and the camera screen, which calls addMask and hidMask as it comes and goes,
 * stays whole. PeopleLayer and PhotoLayer find this layer by climbing a fixed number of parents,
 * so moving a node to another level breaks that lookup.
 */
#include "game/photo/ContorlLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "framework/AppManager.h"
#include "framework/MyDialog.h"
#include "framework/RWVisibleRect.h"
#include "game/bridges/CameraHelper.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/photo/AdjustLayer.h"
#include "game/photo/PeopleLayer.h"
#include "game/photo/PhotoLayer.h"
#include "game/share/SharePeople2.h"

using namespace engine;

namespace {
const char* const kNoCameraText =
    "This app does not have access to your camera.You can enable access in Privacy Setting";
}

ContorlLayer* ContorlLayer::create() { return createInit<ContorlLayer>(); }

ContorlLayer::~ContorlLayer() = default;

Rect ContorlLayer::photoWindow() {
    Vec2 corner = namespaceRW::RWVisibleRect::getCenterOfScene() - Vec2(297.0f, 319.0f) + Vec2(67.0f, 45.0f);
    return Rect(corner.x, corner.y, 464.0f, 510.0f);
}

bool ContorlLayer::init() {
    if (!BaseStepLayer::init()) return false;
    clipper = ClippingNode::create();
    stencilLayer = Layer::create();
    clipper->setStencil(stencilLayer);
    // Inverted, the clipper draws where the stencil has nothing, so the empty stencil made here
    // leaves the whole line-up visible until addMask puts a polygon in it.
    clipper->setInverted(true);
    addChild(clipper, 1);
    peopleLayer = PeopleLayer::create();
    if (peopleLayer) {
        clipper->addChild(peopleLayer);
    } else {
        log("ContorlLayer: the line-up could not be made");
    }
    runAction(CallFunc::create([] {
        AppManager::getInstance()->setBannerAdVisible(true);
        AppManager::getInstance()->requestFullScreenAd();
    }));
    return true;
}

void ContorlLayer::addMask() {
    Rect w = photoWindow();
    // On a 640 × 960 frame the window runs from x 90 to 554 and from y 206 to 716. The corners are
    // listed in order round the edge, since the polygon joins neighbours in the array.
    const Vec2 corners[4] = {Vec2(w.getMinX(), w.getMinY()), Vec2(w.getMinX(), w.getMaxY()),
                             Vec2(w.getMaxX(), w.getMaxY()), Vec2(w.getMaxX(), w.getMinY())};
    DrawNode* polygon = DrawNode::create();
    const Color4F white(1.0f, 1.0f, 1.0f, 1.0f);
    polygon->drawPolygon(corners, 4, white, 0.0f, white);
    stencilLayer->addChild(polygon);
}

void ContorlLayer::hidMask() { stencilLayer->removeAllChildren(); }

void ContorlLayer::goToPhoToLayer() {
    // One camera screen at a time: a second one would clear the first one's
    // capture callback when it closes.
    for (Node* child : getChildren()) {
        if (dynamic_cast<PhotoLayer*>(child)) {
            log("ContorlLayer: a camera screen is already up");
            return;
        }
    }
    if (CameraHelper::getInstance()->isCameraEnable()) {
        if (PhotoLayer* photo = PhotoLayer::create()) addChild(photo, 1);
        return;
    }
    MyDialog* dialog = MyDialog::create(kNoCameraText, "ui02_btn_ok.png", "");
    BaseScene* scene = GameControl::getInstance()->getCurentScene();
    if (dialog && scene) scene->addChild(dialog);
}

void ContorlLayer::goToAdjustLayer() {
    if (AdjustLayer* adjust = AdjustLayer::create()) addChild(adjust, 1);
}

void ContorlLayer::goToShare() {
    if (SharePeople2* share = SharePeople2::create()) addChild(share, 1);
}
