/*
 * Wraps one screen as a scene and gives it optional next and previous buttons, which hand scene
 * switches to `GameControl`. `wrap` runs `init` first and adds the screen afterwards, so the
 * screen does not exist yet while the buttons are made. `GameControl` shows the buttons again when
 * there is somewhere to go; a tap hides the button and asks for a faded switch.
 */
#include "game/flow/BaseScene.h"

#include "engine/base/Log.h"
#include "game/flow/GameControl.h"
#include "game/screens/BaseStepLayer.h"
#include "game/widgets/Button.h"

using namespace engine;

BaseScene* BaseScene::create(BaseStepLayer* layer) { return wrap<BaseScene>(layer, "BaseScene"); }

BaseScene::~BaseScene() { log("release scene"); }

void BaseScene::addScreen(BaseStepLayer* layer) {
    if (layer) addChild(layer, 0);
}

BaseStepLayer* BaseScene::getScreen() const {
    for (Node* child : getChildren()) {
        if (auto* screen = dynamic_cast<BaseStepLayer*>(child)) return screen;
    }
    return nullptr;
}

bool BaseScene::init() {
    if (!Scene::init()) return false;
    // Must run before the image names are tested: this is where a subclass fills them in, and an
    // empty name leaves that button null.
    initButton();
    if (!nextBtnImage.empty()) nextBtn = makeButton(nextBtnImage, nextBtnPos, true);
    showNextButton(false);
    if (!preBtnImage.empty()) preBtn = makeButton(preBtnImage, preBtnPos, false);
    showPreButton(false);
    return true;
}

Button* BaseScene::makeButton(const std::string& image, const Vec2& position, bool next) {
    Button* button = Button::create(image);
    if (!button) return nullptr;
    button->setPosition(position);
    if (next) {
        // Goes through the virtual `nextClick`, so a subclass override receives the tap.
        button->endedCallback = [this](EventSprite* s, int tag, Touch* t) { nextClick(s, tag, t); };
    } else {
        button->endedCallback = [this](EventSprite* s, int tag, Touch* t) { preClick(s, tag, t); };
    }
    button->setSwallowTouches(true);
    addChild(button, 20);
    return button;
}

void BaseScene::nextClick(EventSprite*, int, Touch*) {
    // Hidden before the switch starts, so the button cannot be tapped again during the fade.
    showNextButton(false);
    GameControl::getInstance()->change(false, true);
}

void BaseScene::preClick(EventSprite*, int, Touch*) {
    showPreButton(false);
    GameControl::getInstance()->gotoPreScene(true);
}

void BaseScene::showNextButton(bool show) {
    if (!nextBtn) return;
    nextBtn->setVisible(show);
    nextBtn->setEnable(show);
    nextBtn->setSwallowTouches(true);
}

void BaseScene::showPreButton(bool show) {
    if (!preBtn) return;
    preBtn->setVisible(show);
    preBtn->setEnable(show);
    preBtn->setSwallowTouches(true);
}

void BaseScene::initButton() {}

void BaseScene::setNextBtnPosition(const Vec2& position) {
    // Stored as well as applied, so a place set inside `initButton`, before the button exists, is
    // still used by `init`.
    nextBtnPos = position;
    if (nextBtn) nextBtn->setPosition(position);
}

void BaseScene::setPreBtnPosition(const Vec2& position) {
    preBtnPos = position;
    if (preBtn) preBtn->setPosition(position);
}
