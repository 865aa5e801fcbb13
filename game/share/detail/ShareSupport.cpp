/*
 * Holds the button names, texts and small helpers from which the share overlays are built. Two
 * helpers set an overlay up, one with the dim layer and touch barrier, the other with the clipped
 * picture window. The rest serve its actions: flushing the renderer around a capture, switching
 * input, reporting a result and removing the overlay from inside its own callback.
 */
#include "game/share/detail/ShareSupport.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/DrawNode.h"
#include "engine/scene/Layer.h"
#include "framework/MyDialog.h"
#include "framework/RWVisibleRect.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"

using namespace engine;

namespace share_detail {

const char* const kLayout = "trellisUi/album.json";
const char* const kAlbumButton = "album_btn_album";
const char* const kEmailButton = "album_btn_email";
const char* const kCloseButton = "album_btn_close";
const char* const kAlbumFolder = "quillaby";
const char* const kEmailSubject = "See my picture for you!";
const char* const kEmailBody =
    "My friend, I just made a delicious cupcake at this SUPER FUNNN app!!! Download it for FREE now! See if you "
    "can make a better one!";
const char* const kSavedMessage = "Image was saved to your Camera Roll!";
const char* const kNotSavedMessage =
    "Image was unable to be saved. Please check your device storage and try again.";

void dimAndTakeEveryTouch(Layer* overlay) {
    if (ColorLayer* dim = ColorLayer::create(Color4B(0, 0, 0, 155))) overlay->addChild(dim, 0);
    EventListenerTouchOneByOne* barrier = EventListenerTouchOneByOne::create();
    barrier->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from listeners further back.
    // Scene graph priority follows the drawing order, so buttons in front of the overlay are asked
    // first.
    barrier->onTouchBegan = [](Touch*, Event*) { return true; };
    overlay->getEventDispatcher()->addEventListenerWithSceneGraphPriority(barrier, overlay);
}

ClippingNode* makeWindowClip(float x, float y, float width, float height) {
    // The corner alone is mapped; width and height are added afterwards in points, so the window
    // keeps its size wherever the corner lands.
    const Vec2 corner = namespaceRW::RWVisibleRect::getRealPoint(x, y, false, false, false, false);
    const Vec2 points[4] = {corner, Vec2(corner.x + width, corner.y), Vec2(corner.x + width, corner.y + height),
                            Vec2(corner.x, corner.y + height)};
    DrawNode* window = DrawNode::create();
    if (!window) return nullptr;
    const Color4F white(1.0f, 1.0f, 1.0f, 1.0f);
    window->drawPolygon(points, 4, white, 0.0f, white);
    ClippingNode* clip = ClippingNode::create(window);
    if (clip) clip->setInverted(false);
    return clip;
}

void showSaveResult(bool success) {
    MyDialog* dialog = MyDialog::create(success ? kSavedMessage : kNotSavedMessage, "ui02_btn_ok.png", "");
    BaseScene* scene = GameControl::getInstance()->getCurentScene();
    if (!dialog || !scene) {
        log("share: no scene for the dialog \"%s\"", success ? kSavedMessage : kNotSavedMessage);
        return;
    }
    scene->addChild(dialog, kDialogZOrder);
}

void runRenderer() {
    if (Renderer* renderer = Director::getInstance()->getRenderer()) renderer->render();
}

// The switch is global and does not count calls: whoever turns input off must turn it on again on
// each path out, or the whole game stops reacting.
void setInputEnabled(bool enabled) { Director::getInstance()->getEventDispatcher()->setEnabled(enabled); }

void removeSafely(Node* node) {
    // The parent may hold the last reference, so retain has to come before the removal.
    // autorelease later gives that extra reference back.
    node->retain();
    node->removeFromParent();
    node->autorelease();
}

}  // namespace share_detail
