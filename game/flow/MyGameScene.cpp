#include "game/flow/MyGameScene.h"

#include "framework/KeyBackEvent.h"
#include "framework/MyDialog.h"
#include "game/flow/GameControl.h"
#include "game/screens/HomeLayer.h"

MyGameScene* MyGameScene::create(BaseStepLayer* layer) { return wrap<MyGameScene>(layer, "MyGameScene"); }

MyGameScene::~MyGameScene() {
    // A wrapper dropped without leaving the stage takes its back handler with it.
    if (KeyBackEvent::hasInstance()) KeyBackEvent::getInstance()->removeEvent(this);
}

void MyGameScene::nextClick(EventSprite* sender, int tag, engine::Touch* touch) {
    BaseScene::nextClick(sender, tag, touch);
}

void MyGameScene::preClick(EventSprite* sender, int tag, engine::Touch* touch) {
    BaseScene::preClick(sender, tag, touch);
}

void MyGameScene::showNextButton(bool show) { BaseScene::showNextButton(show); }

void MyGameScene::showPreButton(bool show) { BaseScene::showPreButton(show); }

void MyGameScene::initButton() {}

bool MyGameScene::onBack() {
    MyDialog* dialog = MyDialog::create("Do you want to start over with a new game?", "ui02_btn_yes.png",
                                        "ui02_btn_no.png");
    if (!dialog) return true;
    dialog->callback = [](MyDialog*, int, int button) {
        if (button != 0) return;
        HomeLayer::needShowCross = true;
        GameControl* control = GameControl::getInstance();
        control->setNextScene(BaseScene::create(HomeLayer::create()));
        if (BaseScene* current = control->getCurentScene()) current->showNextButton(false);
        control->change(false, true);
    };
    if (BaseScene* current = GameControl::getInstance()->getCurentScene()) current->addChild(dialog, 0);
    return true;
}

void MyGameScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
}

void MyGameScene::onExitTransitionDidStart() {
    KeyBackEvent::getInstance()->removeEvent(this);
    BaseScene::onExitTransitionDidStart();
}
