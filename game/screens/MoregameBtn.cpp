/*
 * Joins a fixed frame picture with an icon that is only known later, from a notification carrying
 * an image. The constructor subscribes, init builds the holder node with its frame,
 * addtoParentLayer places the layer and hides it, and startLoading asks the loader for the icon.
 * onLoadmoregameIconSucceed then wraps the image in a menu inside the same holder and makes the
 * layer visible. The holder must therefore exist before a notification is handled, which create
 * ensures by running init straight after construction.
 */
#include "game/screens/MoregameBtn.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Menu.h"
#include "engine/scene/MenuItemSprite.h"
#include "engine/scene/Sprite.h"
#include "framework/ZBSystemFunction.h"
#include "game/app/MoreGameLoader.h"

using namespace engine;

namespace {
const char* const kFramePicture = "trellisUi/studio_ui/home/home_btn_more.png";
}

MoregameBtn::MoregameBtn(bool raised) : raised(raised) {
    NotificationCenter::getInstance()->addObserver(
        this, [this](Ref* object) { onLoadmoregameIconSucceed(object); }, MoreGameLoader::kLoadSucceedNotification);
}

// The registered lambda captures this, so the observer has to go before the object does.
MoregameBtn::~MoregameBtn() {
    NotificationCenter::getInstance()->removeObserver(this, MoreGameLoader::kLoadSucceedNotification);
}

MoregameBtn* MoregameBtn::create(bool raised) {
    auto* button = new MoregameBtn(raised);
    // A failed init leaves an object nobody else owns. Plain delete still runs the destructor,
    // which undoes the constructor's subscription.
    if (!button->init()) {
        delete button;
        return nullptr;
    }
    button->autorelease();
    return button;
}

bool MoregameBtn::init() {
    if (!Layer::init()) return false;
    iconHolder = Node::create();
    if (Sprite* frame = Sprite::create(kFramePicture)) {
        const Size size = frame->getContentSize();
        iconHolder->setContentSize(size);
        setContentSize(size);
        frame->setPosition(Vec2(size.width / 2, size.height / 2));
        // Z 10 keeps the frame in front of the icon menu, which joins the same holder at z 5.
        iconHolder->addChild(frame, 10);
    } else {
        log("MoregameBtn: no frame picture %s, the button has none", kFramePicture);
        setContentSize(Size());
    }
    const Director* director = Director::getInstance();
    const Vec2 origin = director->getVisibleOrigin();
    const Size visible = director->getVisibleSize();
    iconHolder->setAnchorPoint(Vec2(1.0f, 0.0f));
    // With the origin at (0, 0) and a visible width of 960, the holder's bottom right corner is at
    // (976, 32), or (976, 132) when raised. The layer's own offset of (−30, −20) brings that to
    // (946, 12) or (946, 112) in the parent.
    iconHolder->setPosition(Vec2(origin.x + visible.width + 16.0f, origin.y + 32.0f + (raised ? 100.0f : 0.0f)));
    addChild(iconHolder);
    return true;
}

void MoregameBtn::onEnter() { Layer::onEnter(); }

void MoregameBtn::onExit() { Layer::onExit(); }

void MoregameBtn::addtoParentLayer(Node* parent) {
    if (getParent()) {
        log("has been added to other layer!!!");
        return;
    }
    if (!parent) return;
    setAnchorPoint(Vec2(0.0f, 0.0f));
    const Vec2 position = Director::getInstance()->getVisibleOrigin() + Vec2(-30.0f, -20.0f);
    setPosition(position);
    savedPosition = position;
    parent->addChild(this, 100);
    setVisible(false);
}

void MoregameBtn::startLoading() { MoreGameLoader::getInstance()->loadIcon(); }

void MoregameBtn::moregameClicked(Ref*) { ZBSystemFunction().showMoreGame(); }

void MoregameBtn::onLoadmoregameIconSucceed(Ref* object) {
    auto* image = dynamic_cast<Image*>(object);
    if (!image || !image->hasPixels()) {
        log("MoregameBtn: a more-games icon without pixels, ignored");
        return;
    }
    auto* texture = new Texture2D();
    if (!texture->initWithImage(image)) {
        texture->release();
        return;
    }
    Sprite* normal = Sprite::createWithTexture(texture);
    Sprite* pressed = Sprite::createWithTexture(texture);
    texture->release();  // the sprites hold the texture now
    pressed->setColor(Color3B::GRAY);
    log("==============加载moregame图标＝＝＝＝＝＝＝＝＝＝＝＝");
    MenuItemSprite* item = MenuItemSprite::create(normal, pressed, [this](Ref* sender) { moregameClicked(sender); });
    const Size holder = iconHolder->getContentSize();
    // Measured from the holder's top right corner: a 120 × 130 frame puts the item at (87, 72),
    // and the menu's own offset lifts it to (87, 77).
    item->setPosition(Vec2(holder.width, holder.height) + Vec2(-33.0f, -58.0f));
    Menu* menu = Menu::create(item);
    menu->setAnchorPoint(Vec2(0.0f, 0.0f));
    menu->setPosition(Vec2(0.0f, 5.0f));
    iconHolder->addChild(menu, 5);
    const float distance = raised ? 400.0f : 300.0f;
    // The drop takes no time and happens before the layer is shown, so the first icon is not seen
    // jumping down. Both moves are relative and cancel out, which brings the holder back to the
    // place init gave it.
    iconHolder->runAction(Sequence::create(MoveBy::create(0.0f, Vec2(0.0f, -distance)),
                                           CallFunc::create([this] { setVisible(true); }),
                                           MoveBy::create(0.7f, Vec2(0.0f, distance))));
}
