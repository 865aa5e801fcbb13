/*
 * Adds a back key handler to the plain wrapper and passes the button methods straight on to it.
 * The handler is registered under `this` when the enter transition has finished and removed under
 * the same key when the exit transition starts, so a back press during either transition does not
 * reach this scene.
 */
#include "game/flow/MyGameScene.h"

#include "framework/KeyBackEvent.h"
#include "game/screens/ByBaseStep.h"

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
    ByBaseStep::askToStartOver("Do you want to start over with a new game?", true);
    return true;
}

void MyGameScene::onEnterTransitionDidFinish() {
    BaseScene::onEnterTransitionDidFinish();
    // Calls the virtual `onBack`, so a subclass can answer the key differently without registering
    // its own handler.
    KeyBackEvent::getInstance()->addBackEvent([this] { return onBack(); }, this);
}

void MyGameScene::onExitTransitionDidStart() {
    KeyBackEvent::getInstance()->removeEvent(this);
    BaseScene::onExitTransitionDidStart();
}
