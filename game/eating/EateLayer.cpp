/*
 * Runs the eating game: the cupcake slides in, a tip and a ready-go lead to a count-down, and the
 * player tries to eat the food before it ends. `shoReady`, `showReadyGo` and `showTime` follow one
 * another in each round; then `runTime` ends it on time, or `checkEaten` on the share that
 * `eatSprite` reports. Both go through `stopCountDown`, which puts the timer, clock sound and
 * digits to rest together. `eatAgain` resets the food and returns to `shoReady`. While ready and
 * go play, input is off for the whole app, and `inputHeld` records that this layer must switch it
 * back on.
 */
#include "game/eating/EateLayer.h"

#include <stdlib.h>

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ActionHelper.h"
#include "framework/EatSprite.h"
#include "framework/EventPromotLayer.h"
#include "framework/MyDialog.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/data/decorationPageData.h"
#include "game/decoration/DecorationLayer1.h"
#include "game/eating/AnimaLayer.h"
#include "game/eating/DecoratedCupcake.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/share/FavoriteManager.h"
#include "game/widgets/KZ_Model.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const char* const kLayout = "trellisUi/tap.json";
const char* const kDefaultBackground = "PNG/bake/background.jpg";
const char* const kTable = "PNG/bake/table.png";
const char* const kPanelPicture = "ui/eat/tips/tips_bg.png";
const char* const kTickTimer = "runTime";

constexpr int kPanelZ = 50;
constexpr int kParticlesZ = 20;
constexpr int kPromptZ = 900;
constexpr float kPanelX = 320.0f;
constexpr float kPanelY = 810.0f;

/// The bounce-and-scale every tip picture enters with.
FiniteTimeAction* popIn(float seconds) {
    return Spawn::create(EaseBounceOut::create(MoveBy::create(seconds, Vec2(0.0f, -10.0f))),
                         ScaleTo::create(seconds, 1.0f));
}

/// The ready and go pictures' 0.9 s: scale in, bounce down, rest.
FiniteTimeAction* readyGoRun() {
    return Sequence::create(ScaleTo::create(0.3f, 1.0f),
                            EaseBounceOut::create(MoveBy::create(0.3f, Vec2(0.0f, -10.0f))), DelayTime::create(0.3f));
}

// Bobbing starts as an action of its own, so the sequence that contains this call moves on at once
// instead of waiting for it.
FiniteTimeAction* startBobbing(Node* node) {
    return CallFunc::create([node] { node->runAction(ActionHelper::createUpDownPrompt()); });
}

RepeatForever* pulse() {
    return RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 1.1f), ScaleTo::create(0.8f, 0.9f)));
}

// The dispatcher belongs to the director, so this switches input for the whole app, not just this
// layer.
void setInputEnabled(bool on) { Director::getInstance()->getEventDispatcher()->setEnabled(on); }

}  // namespace

EateLayer* EateLayer::create() { return createInit<EateLayer>(); }

EateLayer::EateLayer() {
    toolChooserBusy = true;
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) addChild(uiRoot, 100);
}

// A layer destroyed during ready or go takes its pending actions with it, and with them the step
// that turns input back on. Without the `inputHeld` test here the app would stay deaf to touches.
EateLayer::~EateLayer() {
    SoundPlayer::getInstance()->stopEffectLoop(clockSound);
    clockSound = -1;
    if (inputHeld) setInputEnabled(true);
}

bool EateLayer::init() {
    if (!GameLayer::init()) return false;

    stageLayer = Layer::create();
    addChild(stageLayer, 4);

    // The decoration's background, or the default one when the record holds none.
    Sprite* chosen = decorationPageData::bgSprite;
    // Only the recorded sprite's frame is used, so that sprite itself is not moved into this
    // layer.
    background = chosen ? Sprite::createWithSpriteFrame(chosen->getSpriteFrame()) : Sprite::create(kDefaultBackground);
    // Tried only when a recorded background failed; with no record, the default picture has
    // already been tried above.
    if (!background && chosen) background = Sprite::create(kDefaultBackground);
    if (background) {
        background->setPosition(RWVisibleRect::getCenterOfScene());
        addChild(background, 0);
        if (Sprite* table = Sprite::create(kTable)) {
            // Anchored at its foot and set on the background's lower edge. At z 3 the table lies
            // over the background (0) and under the stage (4).
            table->setAnchorPoint(Vec2(0.5f, 0.0f));
            table->setPosition(background->getPosition() -
                               Vec2(0.0f, background->getContentSize().height * 0.5f));
            addChild(table, 3);
        }
    }

    cakeLayer = Layer::create();
    // Stays hidden until `onEnterTransitionDidFinish` has moved it to the start of its slide.
    cakeLayer->setVisible(false);
    eatSprite = EatSprite::create();
    stageLayer->addChild(cakeLayer, 8);
    cakeLayer->addChild(eatSprite, 1);
    eatSprite->callback = [this](float fraction) { checkEaten(fraction); };

    // The cup lands directly in `cakeLayer` at z 0, behind `eatSprite` at z 1, so it is no part of
    // what is eaten. The z-order is stored on each picture first because `addSprite` takes only
    // the picture.
    cup = rebuildDecoratedCupcake("EateLayer", cakeLayer, [this](Sprite* picture, int z) {
        picture->setLocalZOrder(z);
        eatSprite->addSprite(picture);
    });

    initUI();
    return true;
}

void EateLayer::initUI() {
    if (uiRoot) {
        tipsWidget = ui::Helper::seekWidgetByName(uiRoot, "tap_tips");
        eatAgainButton = ui::Helper::seekWidgetByName(uiRoot, "tap_eat-again");
    }
    if (tipsWidget) tipsWidget->setVisible(false);
    if (eatAgainButton) eatAgainButton->setVisible(false);
    if (nextButton) nextButton->stopAllActions();
}

void EateLayer::onEnterTransitionDidFinish() {
    GameLayer::onEnterTransitionDidFinish();
    const Vec2 place = cakeLayer->getPosition();  // a copy: show() moves the layer out first
    ActionHelper::show(
        cakeLayer, place, ActionHelper::kShowRight,
        [this] {
            EventPromotLayer* prompt = EventPromotLayer::create();
            prompt->setCallbakc([this] {
                // Two hops of 20 points with no net travel, so the cupcake ends where it began.
                cakeLayer->runAction(JumpBy::create(0.8f, Vec2(0.0f, 0.0f), 20.0f, 2));
            });
            addChild(prompt, kPromptZ);
            shoReady();
        },
        1.0f, 0.6f);
    // Made visible only after `show` has placed it outside; the other order could flash the
    // cupcake at its final place.
    cakeLayer->setVisible(true);
    cakeLayer->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                              SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                          })));
}

void EateLayer::onExitTransitionDidStart() {
    // Ends the clock loop and the timer as soon as the exit starts, so time cannot run out during
    // the transition.
    stopCountDown();
    GameLayer::onExitTransitionDidStart();
}

void EateLayer::nextClick() {
    // Set before `AnimaLayer::create`, because that layer's `init` reads the flag to decide
    // whether to ask for the ad.
    AnimaLayer::needShowCross = true;
    GameControl::getInstance()->setNextScene(MyGameScene::create(AnimaLayer::create()));
    GameControl::getInstance()->change(false, true);
    SoundPlayer::getInstance()->playEffect("sound/new/next.mp3");
}

void EateLayer::preClick() {
    GameControl::getInstance()->setNextScene(MyGameScene::create(DecorationLayer1::create()));
    GameControl::getInstance()->change(false, true);
    SoundPlayer::getInstance()->playEffect("sound/new/next.mp3");
}

// Builds a tip at scale 0, so it stays unseen until the caller runs `popIn`. Null when the panel
// picture is missing; a missing text or face only leaves the panel without it. The face is added
// last and so draws over the text.
Sprite* EateLayer::makePanel(const std::string& name, const std::string& text, const std::string& face) {
    Sprite* panel = Sprite::create(kPanelPicture);
    if (!panel) return nullptr;
    panel->setName(name);
    RWVisibleRect::setPosition(panel, kPanelX, kPanelY, false, true);
    addChild(panel, kPanelZ);
    panel->setScale(0.0f);
    const Size& size = panel->getContentSize();
    const Vec2 centre(size.width * 0.5f, size.height * 0.5f);
    for (const std::string& path : {text, face}) {
        if (Sprite* child = Sprite::create(path)) {
            child->setPosition(centre);
            panel->addChild(child);
        }
    }
    return panel;
}

// Makes the first touch dismiss `panel`, wherever it lands. Swallowing keeps that touch from nodes
// drawn beneath the panel, but widgets in `uiRoot`, at z 100 against the panel's 50, are asked
// before it. The listener is removed before `onTouch` runs, since `onTouch` may destroy the panel.
void EateLayer::swallowTouchesOn(Node* panel, std::function<void()> onTouch) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = [panel, onTouch](Touch*, Event*) {
        // Any touch anywhere; the listener and the panel go with the first one.
        panel->getEventDispatcher()->removeEventListenersForTarget(panel);
        onTouch();
        return true;
    };
    getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, panel);
}

// May be called at any time, also when nothing is counting, and leaves the same state each time.
// The digit is a child of the frame, so it goes with it and only its pointer needs clearing. The
// null frame is also what lets `showTime` start a new round.
void EateLayer::stopCountDown() {
    unschedule(kTickTimer);
    SoundPlayer::getInstance()->stopEffectLoop(clockSound);
    clockSound = -1;
    countDigit = nullptr;
    if (countDownFrame) {
        countDownFrame->removeFromParent();
        countDownFrame = nullptr;
    }
}

void EateLayer::shoReady() {
    // Hidden for the whole round; `dropEatAgain` shows it again once enough has been eaten.
    if (nextButton) nextButton->setVisible(false);
    stopCountDown();
    // A failed panel still up (the cupcake was eaten after time-up and eat
    // again tapped first) would take the first touch of the next count-down.
    if (Node* failed = getChildByName(kFailedPanelName)) {
        getEventDispatcher()->removeEventListenersForTarget(failed);
        failed->removeFromParent();
    }

    Sprite* panel = makePanel(kTipPanelName, "ui/eat/tips/tips_txt1.png", "ui/eat/tips/smile.png");
    if (!panel) {
        // Without its picture the tip has nothing to tap: go straight to ready.
        showReadyGo(RWVisibleRect::getRealPoint(kPanelX, kPanelY, false, true));
        return;
    }
    swallowTouchesOn(panel, [this, panel] {
        // The position is copied first, because the panel may be gone after `removeFromParent`.
        const Vec2 at = panel->getPosition();
        panel->removeFromParent();
        showReadyGo(at);
    });
    panel->runAction(Sequence::create(popIn(0.2f), startBobbing(panel)));
}

void EateLayer::showReadyGo(const Vec2& at) {
    // Input stays off for both pictures, 0.9 + 0.9 = 1.8 s, so eating cannot begin before the
    // clock does.
    setInputEnabled(false);
    inputHeld = true;
    Sprite* ready = Sprite::create("ui/eat/ready.png");
    // An empty sprite stands in for a missing picture, because the actions that start the
    // count-down and restore input run on this node. The same holds for go below.
    if (!ready) ready = Sprite::create();
    ready->setName(kReadyName);
    ready->setPosition(at);
    ready->setScale(0.0f);
    addChild(ready, kPanelZ);
    SoundPlayer::getInstance()->playEffect("sound/ready.mp3");
    ready->runAction(Sequence::create(
        readyGoRun(), CallFunc::create([this, ready] {
            Sprite* go = Sprite::create("ui/eat/go.png");
            if (!go) go = Sprite::create();
            go->setName(kGoName);
            // Ready has already dropped 10 points by now, so go starts there and comes to rest 20
            // points below `at`.
            go->setPosition(ready->getPosition());
            go->setScale(0.0f);
            addChild(go, kPanelZ);
            SoundPlayer::getInstance()->playEffect("sound/go.mp3");
            go->runAction(Sequence::create(readyGoRun(), CallFunc::create([this] {
                                               showTime();
                                               inputHeld = false;
                                               setInputEnabled(true);
                                           }),
                                           RemoveSelf::create()));
        }),
        RemoveSelf::create()));
}

void EateLayer::showTime() {
    // One count-down at a time: a second call would add another frame and another clock loop.
    if (countDownFrame) return;
    timeLeft = kCountFrom;
    countDownFrame = Sprite::create("ui/eat/count down/count_bg.png");
    if (!countDownFrame) countDownFrame = Sprite::create();
    countDownFrame->setName(kCountDownName);
    RWVisibleRect::setPosition(countDownFrame, 567.0f, 880.0f, true, false, false, true);
    addChild(countDownFrame, kPanelZ);
    countDigit = Sprite::create("ui/eat/count down/count_10.png");
    if (!countDigit) countDigit = Sprite::create();
    const Size& size = countDownFrame->getContentSize();
    countDigit->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    countDownFrame->addChild(countDigit);
    clockSound = SoundPlayer::getInstance()->playEffectLoop("sound/clock.mp3");
    // The first tick comes after a full second, so the starting digit is seen for that long.
    schedule([this](float dt) { runTime(dt); }, 1.0f, kTickTimer);
}

void EateLayer::runTime(float) {
    --timeLeft;
    // Zero is still a shown digit, and time is up one tick later. Counting from 10, the ticks at 1
    // to 10 s show 9 to 0 and the tick at 11 s ends the round.
    if (timeLeft <= -1) {
        stopCountDown();
        SoundPlayer::getInstance()->playEffect("sound/failed.mp3");
        Sprite* panel = makePanel(kFailedPanelName, "ui/eat/tips/tips_txt3.png", "ui/eat/tips/cry.png");
        if (!panel) return;
        // Dismissing this panel starts nothing. The food is not reset either, so the player can
        // eat on and `checkEaten` still brings the buttons.
        swallowTouchesOn(panel, [panel] { panel->removeFromParent(); });
        panel->runAction(Sequence::create(popIn(0.2f), startBobbing(panel)));
        return;
    }
    if (!countDigit) return;
    char path[64];
    std::snprintf(path, sizeof path, "ui/eat/count down/count_%d.png", timeLeft);
    // Only the frame is swapped, so the digit keeps its node and place; when a picture is missing,
    // the previous digit stays.
    if (Sprite* digit = Sprite::create(path)) countDigit->setSpriteFrame(digit->getSpriteFrame());
}

void EateLayer::checkEaten(float fraction) {
    // Exactly 0.9 is not enough, and written this way the test also turns away a NaN.
    if (!(static_cast<double>(fraction) > 0.9)) return;
    // A visible button means this round's result is already out, so further reports are ignored
    // until `eatAgain` hides it.
    if (!eatAgainButton || eatAgainButton->isVisible()) return;
    dropEatAgain();

    if (!isCounting()) return;  // after time-up: the buttons only
    stopCountDown();
    if (Sprite* panel = makePanel(kSuccessPanelName, "ui/eat/tips/tips_txt2.png", "ui/eat/tips/smile.png")) {
        // The panel bobs through the 2.0 s wait and removes itself after about 2.2 s in all,
        // without needing a tap.
        panel->runAction(Sequence::create(popIn(0.2f), startBobbing(panel), DelayTime::create(2.0f),
                                          RemoveSelf::create()));
    }
    if (ParticleSystem* particles = ParticleSystem::create("particle/happy.plist")) {
        particles->setName(kParticlesName);
        particles->setAutoRemoveOnFinish(true);
        RWVisibleRect::setPosition(particles, 320.0f, -130.0f, false, true);
        addChild(particles, kParticlesZ);
    }
    eatEnd();
}

void EateLayer::dropEatAgain() {
    ui::Widget* button = eatAgainButton;
    button->stopAllActions();
    // The resting place must be read before `setStartPostion` moves the button away, as it is the
    // target of the slide back.
    const Vec2 place = button->getPosition();
    ActionHelper::setStartPostion(button, place, ActionHelper::kShowTop);
    button->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([this, button, place] {
                                           ActionHelper::show(
                                               button, place, ActionHelper::kShowTop,
                                               [this, button] {
                                                   if (nextButton) nextButton->setVisible(true);
                                                   // The tap handler is set only once the button has
                                                   // landed, so a tap during the slide does not start a
                                                   // round.
                                                   button->setTouchEventListener(
                                                       [this](Ref*, ui::Widget::TouchEventType type) {
                                                           if (type == ui::Widget::TouchEventType::ENDED) eatAgain();
                                                       });
                                                   button->setScale(0.9f);
                                                   button->runAction(pulse());
                                               },
                                               1.0f, 0.8f);
                                           button->setVisible(true);
                                       })));
}

// The handler is taken off first so that one press starts one round. Hiding the button re-arms
// `checkEaten`, and the pulse that is stopped here changed only the scale, so the next drop still
// reads the right position.
void EateLayer::eatAgain() {
    eatAgainButton->setTouchEventListener(nullptr);
    eatSprite->reset();
    eatAgainButton->stopAllActions();
    eatAgainButton->setVisible(false);
    shoReady();
}

void EateLayer::eatEnd() {
    CelebrationDef cheering;
    cheering.main = CelebrationDef::Main::kStays;
    cheering.logIndices = false;
    celebrate(cheering);
    SoundPlayer::getInstance()->playEffect("sound/win.mp3");
}

// Tag 1 offers to save a favourite and tag 2 to start over; other tags do nothing. Without a
// current scene neither question is asked.
void EateLayer::btnTouchEnd(EventSprite*, int tag, Touch*) {
    BaseScene* current = GameControl::getInstance()->getCurentScene();
    if (!current) return;
    if (tag == 1) {
        MyDialog* ask = MyDialog::create("Do you want to save your juice to favorite?", "ui02_btn_yes.png",
                                         "ui02_btn_no.png");
        if (!ask) return;
        ask->callback = [this](MyDialog*, int, int button) {
            if (button != 0) return;
            // Only `stageLayer` is saved: the cupcake, without the background, table, tips and
            // buttons, which are children of this layer instead.
            const bool saved = FavoriteManager::getInstace()->saveToFavorite(stageLayer, "quillaby");
            // A save that wrote nothing is not confirmed as one.
            if (!saved) log("EateLayer: the favourite was not saved");
            MyDialog* told = MyDialog::create(saved ? "your juice has been saved to favorite"
                                                    : "Image was unable to be saved. Please check your device "
                                                      "storage and try again.",
                                              "ui02_btn_ok.png", "");
            if (!told) return;
            // The scene is looked up again, since the question may have stayed open while the
            // current scene changed.
            if (BaseScene* scene = GameControl::getInstance()->getCurentScene()) scene->addChild(told, 0);
        };
        current->addChild(ask, 0);
        return;
    }
    if (tag != 2) return;
    askToStartOver("Do you want to start over with a new game?", false);
}
