/*
 * Lets the player place a picture behind a window and cuts a face out of it. `init` builds the
 * dimmer, the touch barrier and the clipped window, then `changePic` takes the picture from
 * `GameData::adjustSprite`. The yes button runs `cutFace`, tells the line-up to refresh and closes
 * the overlay; reset restores the picture, and close or the back key leaves without saving.
 * `cutFace` moves the photo and backdrop and changes their blending without undoing it, so the
 * overlay has to close afterwards.
 */
#include "game/photo/AdjustLayer.h"

#include <algorithm>
#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayoutReader.h"
#include "framework/EventMotionCotrol.h"
#include "framework/EventPromotLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/data/GameData.h"
#include "game/photo/ContorlLayer.h"
#include "game/photo/PeopleLayer.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MultiSprite.h"

using namespace engine;

namespace {
const char* const kLayout = "trellisUi/adjust photo.json";

/// Moves `node`'s anchor onto the point of it under `world` and the node to
/// the origin: it looks the same, and `world` now sits at the parent's origin.
void anchorAt(Node* node, const Vec2& world) {
    const Size& size = node->getContentSize();
    // An empty node has no size to divide by, so it stays where it is.
    if (size.width <= 0.0f || size.height <= 0.0f) return;
    const Vec2 local = node->convertToNodeSpace(world);
    // Anchors are fractions of the size: in a 200 by 100 node, the local point (50, 25) gives the
    // anchor (0.25, 0.25).
    node->setAnchorPoint(Vec2(local.x / size.width, local.y / size.height));
    node->setPosition(Vec2(0.0f, 0.0f));
}
}  // namespace

AdjustLayer* AdjustLayer::create() { return createInit<AdjustLayer>(); }

bool AdjustLayer::init() {
    if (!ByBaseStep::init()) return false;
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        addChild(uiRoot, 20);
    } else {
        log("AdjustLayer: no layout %s, the adjust screen has no buttons", kLayout);
    }
    // Lowest layer of the overlay: the clipped photo lies above it at 2 and the buttons at 20.
    addChild(ColorLayer::create(Color4B(0, 0, 0, 155)), 0);

    auto* barrier = EventListenerTouchOneByOne::create();
    barrier->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from the line-up underneath.
    barrier->onTouchBegan = [](Touch*, Event*) { return true; };
    Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(barrier, this);

    const Rect w = ContorlLayer::photoWindow();
    // Listed in order round the window's edge; swapping two corners would make the outline cross
    // itself and spoil the stencil.
    const Vec2 corners[4] = {Vec2(w.getMinX(), w.getMinY()), Vec2(w.getMinX(), w.getMaxY()),
                             Vec2(w.getMaxX(), w.getMaxY()), Vec2(w.getMaxX(), w.getMinY())};
    DrawNode* window = DrawNode::create();
    const Color4F white(1.0f, 1.0f, 1.0f, 1.0f);
    window->drawPolygon(corners, 4, white, 0.0f, white);
    photoClip = ClippingNode::create(window);
    addChild(photoClip, 2);

    // Needs `photoClip`, so it comes after the clip is made; without it `changePic` returns at
    // once.
    changePic();
    // The most recent prompt on stage: it keeps the line-up's prompt quiet.
    addChild(EventPromotLayer::create(), 0);
    return true;
}

void AdjustLayer::changePic() {
    if (GameData::adjustSprite.empty() || !photoClip) return;
    auto* picture = dynamic_cast<MultiSprite*>(GameData::adjustSprite.at(0));
    if (!picture) return;
    if (photo) photo->removeFromParent();
    photo = picture;

    const Rect w = ContorlLayer::photoWindow();
    const Vec2 centre(w.getMidX(), w.getMidY());
    photo->setPosition(centre);
    photo->setFocusrect(w);
    photo->setMoveRect(w);
    photo->setSwallowTouches(true);
    photo->setCenterPoint(centre);
    photoClip->addChild(photo, 1);
    // Cleared after `addChild`, so the picture already has a parent when the list lets go of it. A
    // further `changePic` with nothing new handed over then returns early and keeps this photo.
    GameData::adjustSprite.clear();

    if (background) background->removeFromParent();
    background = Sprite::create(kBackdrop);
    if (!background) {
        log("AdjustLayer: no backdrop %s", kBackdrop);
        return;
    }
    background->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
    photoClip->addChild(background, 0);
    const Size size = background->getContentSize();
    if (size.width > 0.0f && size.height > 0.0f) {
        // The larger ratio covers both sides. A 918 by 491 backdrop gives 0.5 and 1.0; scale 1.0
        // fills the 459 by 491 area, while 0.5 would leave half its height bare.
        background->setScale(std::max(459.0f / size.width, 491.0f / size.height));
    }
}

ContorlLayer* AdjustLayer::host() const { return dynamic_cast<ContorlLayer*>(getParent()); }

void AdjustLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    EventMotionCotrol::setMultTouch(true);
}

void AdjustLayer::onExitTransitionDidStart() {
    // A picture that was not taken, such as one that is no `MultiSprite`, does not wait for the
    // next overlay.
    GameData::adjustSprite.clear();
    ByBaseStep::onExitTransitionDidStart();
    EventMotionCotrol::setMultTouch(false);
}

void AdjustLayer::closeSelf() {
    // Kept alive until the callback that closed it has returned.
    retain();
    autorelease();
    Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
    removeFromParent();
}

bool AdjustLayer::onBack() {
    closeSelf();
    return true;
}

void AdjustLayer::touchEnd(ui::Widget* widget) {
    const std::string& name = widget->getName();
    if (name == "adjust_btn_yes") {
        // Listeners go before the cut, so no touch can move the photo while it is drawn and saved.
        Director::getInstance()->getEventDispatcher()->removeEventListenersForTarget(this, true);
        if (photo) {
            // A cut that could not be saved is logged; the line-up shows what is on disk.
            cutFace();
            // The line-up is found through the parent, so this has to happen before `closeSelf`
            // detaches the overlay.
            ContorlLayer* h = host();
            if (h && h->getPeopleLayer()) h->getPeopleLayer()->upDateCurent();
        }
        closeSelf();
    } else if (name == "adjust_btn_reset") {
        if (photo) photo->resetSprite();
    } else if (name == "adjust_btn_close") {
        closeSelf();
    }
}

// Expects `photo` to be set, which `touchEnd` checks.
bool AdjustLayer::cutFace() {
    Sprite* mask = Sprite::create(kMask);
    if (!mask) {
        log("AdjustLayer: no face mask %s, no face cut", kMask);
        return false;
    }
    mask->setAnchorPoint(Vec2(0.0f, 0.0f));
    mask->setPosition(Vec2(0.0f, 0.0f));

    const Vec2 p = namespaceRW::RWVisibleRect::getRealPoint(203.0f, 320.0f, false, false, false, false);
    // `p` becomes the origin of photo and backdrop, where the mask's lower left corner also lies,
    // so all three line up in the render target.
    anchorAt(photo, p);
    if (background) anchorAt(background, p);
    // Each is drawn as its colour times the alpha already there: the mask's shape.
    const BlendFunc throughMask{BlendFactor::DST_ALPHA, BlendFactor::ZERO};
    // What was there is replaced by the new colour times the stored alpha. With mask alpha 0.5, an
    // opaque backdrop of 0.8 leaves colour 0.4 and alpha 0.5; an opaque photo of 0.6 over it then
    // leaves 0.3, again with alpha 0.5. Where the mask is clear, the result stays 0.
    photo->setBlendFunc(throughMask);
    if (background) background->setBlendFunc(throughMask);

    const Size size = mask->getContentSize();
    RenderTexture* target = RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height),
                                                  Texture2D::PixelFormat::RGBA8888,
                                                  RenderTexture::DepthStencil::DEPTH24_STENCIL8);
    const std::string name = KZ_Model::headPictureName(GameData::ajustPeopleIndex);
    if (!target) {
        log("AdjustLayer: the face %s could not be cut", name.c_str());
        return false;
    }
    // Starts fully transparent, so the alpha that the later draws read comes from the mask alone.
    target->beginWithClear(0.0f, 0.0f, 0.0f, 0.0f);
    // The order matters: the mask lays down the alpha, the backdrop fills the shape, and the photo
    // replaces the backdrop where it covers it.
    mask->visit();
    if (background) background->visit();
    photo->visit();
    target->end();
    // Carries out the queued drawing now, so the pixels are in the target before it is saved.
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->render();
    if (!target->saveToFile(name, Image::Format::PNG, true)) {
        log("AdjustLayer: the face %s could not be saved", name.c_str());
        return false;
    }
    return true;
}
