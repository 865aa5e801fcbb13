/*
 * Runs the title screen as a chain of timed callbacks: entering locks the input, then the logo's
 * slide, the play button's spin and the final unlock each start the next. Widgets are looked up by
 * name at each use through one helper that gives null for a missing layout, and the chain has a
 * timed substitute for a missing logo or play button, so it still reaches the unlock. Packaged and
 * downloaded more-games icons share one path: an image posted to the notification centre, which
 * the screen's own observer turns into a masked sprite. Scene changes are queued in `GameControl`
 * first and started second.
 */
#include "game/screens/HomeLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/EaseExponentialOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/image/Image.h"
#include "engine/input/NotificationCenter.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ActionHelper.h"
#include "framework/AdsManager.h"
#include "framework/AppManager.h"
#include "framework/InitBgImage.h"
#include "framework/MyDialog.h"
#include "framework/SoundPlayer.h"
#include "framework/ZBSystemFunction.h"
#include "game/app/MoreGameLoader.h"
#include "game/data/GameData.h"
#include "game/data/PageData.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/photo/ContorlLayer.h"

using namespace engine;

namespace {
const char* const kLayout = "trellisUi/home.json";
const char* const kPlay = "home_btn_play";
const char* const kMore = "home_btn_more";
const char* const kRate = "home_rate";
const char* const kLogo = "home_logo";
const char* const kPackagedIcon = "icon_114_1016.png";
}  // namespace

// Static because it is set while no title screen need exist; the request waits for the next one to
// enter.
bool HomeLayer::needShowCross = false;

HomeLayer* HomeLayer::create() { return createInit<HomeLayer>(); }

HomeLayer::~HomeLayer() { NotificationCenter::getInstance()->removeAllObservers(this); }

ui::Widget* HomeLayer::widget(const char* name) const {
    return uiRoot ? ui::Helper::seekWidgetByName(uiRoot, name) : nullptr;
}

bool HomeLayer::init() {
    if (!ByBaseStep::init()) return false;
    if (!initBgSprite("PNG/Cake shop/background.jpg")) return false;
    // Comes after the two steps that can fail, so a title screen that could not be built leaves
    // the step records as they were.
    PageData::clear();
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        addChild(uiRoot, 3);
        // All four start hidden and are revealed in stages: the logo by `showLogo`, play by
        // `logoArrived`, more games and rate by `playArrived`.
        for (const char* name : {kPlay, kMore, kRate, kLogo}) {
            if (ui::Widget* w = widget(name)) {
                w->setVisible(false);
            } else {
                log("HomeLayer: no widget %s in %s, skipped", name, kLayout);
            }
        }
    } else {
        log("HomeLayer: no layout %s, the title screen has no buttons", kLayout);
    }
    // Registered while building, so the observer is in place when the enter posts the packaged
    // icon. The lambda holds a bare `this`, which is why both the exit and the destructor must
    // take it off again.
    NotificationCenter::getInstance()->addObserver(
        this, [this](Ref* object) { onLoadmoregameIconSucceed(object); }, MoreGameLoader::kLoadSucceedNotification);
    return true;
}

void HomeLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    inputLocked = true;  // until the play button has spun in
    setPressAction(uiRoot, false);
    AppManager::getInstance()->setBannerAdVisible(false);
    SoundPlayer::getInstance()->playBackGroundMusic("sound/can-you-feel-it.mp3");
    showLogo();
    MoreGameLoader::getInstance()->loadIcon();
    // The packaged icon shows until (and unless) a downloaded one arrives.
    auto* packaged = new Image();
    packaged->initWithImageFile(kPackagedIcon);
    // The reference from `new` is held until the post has returned, so an observer called from it
    // reads a live image. If the file gave no pixels, the handler turns the image away and the
    // button stays as the layout made it.
    NotificationCenter::getInstance()->postNotification(MoreGameLoader::kLoadSucceedNotification, packaged);
    packaged->release();
    if (needShowCross) {
        // The flag is cleared inside the action, together with the request. If the screen goes
        // away before the action runs, the flag stays set for the next title screen.
        runAction(CallFunc::create([] {
            AppManager::getInstance()->requestCrossPromoAd();
            needShowCross = false;
        }));
    }
}

void HomeLayer::onExitTransitionDidStart() {
    // From here on a download that finishes late no longer changes the leaving screen. Only `init`
    // adds the observer.
    NotificationCenter::getInstance()->removeAllObservers(this);
    for (const char* name : {kPlay, kMore, kRate, kLogo}) {
        if (ui::Widget* w = widget(name)) w->setVisible(false);
    }
    ByBaseStep::onExitTransitionDidStart();
}

void HomeLayer::showLogo() {
    // First link of the chain: 0.2 s of waiting, 1.0 s for the logo and 1.0 s for the play button
    // make up the 2.2 s before the buttons answer. A changed duration here needs the same change
    // in the substitute delays.
    runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] {
                                   SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                   ui::Widget* logo = widget(kLogo);
                                   if (!logo) {
                                       // Keep the timing of the chain without the logo.
                                       runAction(Sequence::create(DelayTime::create(1.0f),
                                                                  CallFunc::create([this] { logoArrived(); })));
                                       return;
                                   }
                                   const Vec2 place = logo->getPosition();  // a copy: show moves the logo first
                                   ActionHelper::show(logo, place, ActionHelper::kShowTop,
                                                      [this] { logoArrived(); }, 1.0f, 0.8f);
                                   // Made visible only after `show` has moved it to its starting
                                   // point; the other way round it could be seen resting at its
                                   // final place first.
                                   logo->setVisible(true);
                               })));
}

void HomeLayer::logoArrived() {
    if (ui::Widget* logo = widget(kLogo)) {
        // The two moves cancel out (20 up, 20 down), so the endless bobbing does not drift away
        // from the logo's place.
        logo->runAction(RepeatForever::create(
            Sequence::create(MoveBy::create(0.8f, Vec2(0.0f, 20.0f)), MoveBy::create(0.8f, Vec2(0.0f, -20.0f)))));
    }
    ui::Widget* play = widget(kPlay);
    if (!play) {
        // Without a play button the same second passes, so more games and rate still appear and
        // the input is still unlocked on time.
        runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([this] { playArrived(); })));
        return;
    }
    // Starts at 30 % size and half a turn. The relative turn of 180 added to the starting 180
    // gives 360, so the button ends upright, at full size, when both one-second actions finish
    // together.
    play->setScale(0.3f);
    play->setRotation(180.0f);
    play->setVisible(true);
    play->runAction(Sequence::create(
        Spawn::create(EaseExponentialOut::create(ScaleTo::create(1.0f, 1.0f)),
                      EaseExponentialOut::create(RotateBy::create(1.0f, 180.0f))),
        CallFunc::create([this] { playArrived(); })));
}

// End of the chain, reached with or without the logo and the play button. The unlock stands
// outside the widget tests, so a missing widget cannot leave the screen locked.
void HomeLayer::playArrived() {
    if (ui::Widget* more = widget(kMore)) more->setVisible(true);
    if (ui::Widget* rate = widget(kRate)) rate->setVisible(true);
    if (ui::Widget* play = widget(kPlay)) {
        play->runAction(
            RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 1.05f), ScaleTo::create(0.8f, 0.95f))));
    }
    inputLocked = false;
}

// Reports no result; `touchEnd` finds out whether the change began by asking `GameControl`
// afterwards.
void HomeLayer::openPhotoCorner() {
    GameData::setPeopleIndex({1, 2, 3});
    GameControl::getInstance()->setNextScene(MyGameScene::create(ContorlLayer::create()));
    GameControl::getInstance()->change(false, true);
}

void HomeLayer::touchEnd(ui::Widget* w) {
    const std::string& name = w->getName();
    if (name == kPlay) {
        SoundPlayer::getInstance()->playEffect("sound/new/start.mp3");
        // Locked before the change is asked for, so a second tap cannot start another. After a
        // successful start the lock stays on; only the failure branch below lifts it.
        inputLocked = true;
        openPhotoCorner();
        if (!GameControl::getInstance()->isChanging()) {
            // The photo corner could not be built: the title stays, and answers.
            inputLocked = false;
            return;
        }
        // Runs on the next frame, during the fade.
        runAction(CallFunc::create([] {
            AdsManager::getInstance()->showAds(kTypeBannerAds);
            // Brings back the banner that entering this screen had hidden.
            AppManager::getInstance()->setBannerAdVisible(true);
            AppManager::getInstance()->requestFullScreenAd();
        }));
    } else if (name == kMore) {
        ZBSystemFunction().showMoreGame();
    } else if (name == kRate) {
        ZBSystemFunction().rateUs();
    }
}

void HomeLayer::onLoadmoregameIconSucceed(Ref* object) {
    auto* image = dynamic_cast<Image*>(object);
    if (!image || !image->hasPixels()) {
        log("HomeLayer: a more-games icon without pixels, the shown one is kept");
        return;
    }
    ui::Widget* more = widget(kMore);
    if (!more) return;
    Texture2D* texture = Texture2D::createWithImage(image);
    Sprite* icon = texture ? Sprite::createWithTexture(texture) : nullptr;
    // Last of the checks that can turn an image away. They all come before the old icon is
    // removed, and this one also keeps the width from being a zero divisor below.
    if (!icon || icon->getContentSize().width <= 0.0f) return;
    // Drops the previous icon, so a downloaded one takes the packaged one's place and does not
    // pile up on it.
    more->removeAllChildren();
    const Size button = more->getContentSize();
    // Fits the width with 5 points free on each side: a button 120 wide and an icon 220 wide give
    // (120 − 10) / 220 = 0.5, an icon 110 wide. The height follows the same factor and is not
    // checked against the button.
    icon->setScale((button.width - 10.0f) / icon->getContentSize().width);
    icon->setPosition(Vec2(button.width / 2, button.height / 2) + Vec2(0.0f, 20.0f));
    ClippingNode* clip = ClippingNode::create();
    clip->setAlphaThreshold(0.05f);
    if (Sprite* mask = Sprite::create("ui/mask.png")) {
        mask->setAnchorPoint(Vec2(0.0f, 0.0f));
        mask->setPosition(Vec2(0.0f, 0.0f));
        clip->setStencil(mask);
    } else {
        log("HomeLayer: no picture ui/mask.png, the more-games icon is not masked");
    }
    clip->addChild(icon);
    more->addChild(clip, -1);
}

bool HomeLayer::onBack() {
    askToExit();
    return true;
}

void HomeLayer::askToExit() {
    MyDialog* dialog =
        MyDialog::create("Are you sure you want to exit this game?", "ui02_btn_yes.png", "ui02_btn_no.png");
    if (!dialog) return;
    // Button 0 is yes; any other value leaves the game running. The session is ended before the
    // director is told to stop.
    dialog->callback = [](MyDialog*, int, int button) {
        if (button != 0) return;
        ZBSystemFunction().endSession();
        Director::getInstance()->end();
    };
    // The dialog goes on the current scene because this method is static and has no layer of its
    // own. Without a current scene the question is not shown.
    if (BaseScene* current = GameControl::getInstance()->getCurentScene()) current->addChild(dialog, 0);
}

bool HomeLayer::openFrom(const char* from) {
    // Built before `GameControl` is touched, so a failure leaves the current scene and any queued
    // one alone. A successful build has already cleared the step records through `init`.
    HomeLayer* title = create();
    if (!title) {
        log("%s: the title screen (HomeLayer) could not be built; staying, the back key asks to exit", from);
        return false;
    }
    GameControl::getInstance()->setNextScene(BaseScene::create(title));
    GameControl::getInstance()->change(false, true);
    return true;
}

void HomeLayer::showbgAction(float) {
    static const char* const kBackgrounds[] = {"PNG/Cake shop/background_1.jpg", "PNG/Cake shop/background_2.jpg",
                                               "PNG/cake store/background.png"};
    ++bgActionCount;
    // Calls 1 to 3 use entries 0 to 2 of the table. The count goes up even when a picture could
    // not be loaded, so a missing one costs its turn but does not stall the show.
    if (bgActionCount <= 3) {
        Texture2D* texture = InitBgImage::getInstance()->crateBgTexNoCache(kBackgrounds[bgActionCount - 1]);
        if (texture && background) background->setTexture(texture);
        return;
    }
    unschedule("showbgAction");
    openPhotoCorner();
}
