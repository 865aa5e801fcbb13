/*
 * Runs a sequence of step layers inside one container. setNextStep queues a step and shows the
 * next button; a tap reaches touchEnd, which ends the old step, adds the queued one and resumes
 * it. The current and the queued step are each retained here besides being children, so a step can
 * leave the screen and still exist. An eating layer can temporarily take the current step's place.
 */
#include "game/flow/OporationLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Sprite.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/screens/BaseStepLayer.h"
#include "game/widgets/Button.h"

using namespace engine;
using namespace namespaceRW;

OporationLayer* OporationLayer::create() { return createInit<OporationLayer>(); }

OporationLayer::~OporationLayer() {
    log("oporate delete");
    safeRelease(backgroundSprite);
    safeRelease(curentStep);
    safeRelease(nextStep);
    safeRelease(nextStepBtn);
}

void OporationLayer::setNextBtn(const std::string& imagePath, const Vec2& position) {
    // Only the first button made is kept; later calls change nothing.
    if (nextStepBtn) return;
    Button* button = Button::create(imagePath);
    if (!button) return;
    button->setTag(kNextButtonTag);
    button->setPosition(position);
    button->endedCallback = [this](EventSprite* s, int tag, Touch* t) { touchEnd(s, tag, t); };
    button->setSwallowTouches(true);
    button->retain();
    nextStepBtn = button;
    addChild(button, 600);
    showNextBtn(false);
}

void OporationLayer::showNextBtn(bool show) {
    if (!nextStepBtn) return;
    nextStepBtn->setEnable(show);
    nextStepBtn->setVisible(show);
}

void OporationLayer::setNextStep(BaseStepLayer* step) {
    if (!step || step == nextStep || step == curentStep) return;
    if (nextStep) {
        // A queued step that is replaced was never shown, so it gets onDestroy but no stepEnd.
        nextStep->onDestroy();
        nextStep->release();
    }
    step->retain();
    nextStep = step;
    showNextBtn(true);
}

void OporationLayer::doFirstStep(BaseStepLayer* step) {
    setNextStep(step);
    // Starts the step without a tap; touchEnd ignores its arguments, so nulls will do.
    touchEnd(nullptr, 0, nullptr);
}

void OporationLayer::touchEnd(EventSprite*, int, Touch*) {
    if (!nextStep || nextStep == curentStep) return;
    BaseStepLayer* old = curentStep;
    if (old) {
        old->stepEnd();
        old->onDestroy();
        // The reference in curentStep keeps the old step alive past this removal, until the
        // release below.
        old->removeFromParentAndCleanup(true);
    }
    addChild(nextStep, 0);
    showNextBtn(false);
    safeRelease(old);
    // Runs after the old step is released and the new one added, so textures used only by the old
    // step can go while those of the new step are in use.
    TextureCache::getInstance()->removeUnusedTextures();
    // The queued reference moves over, so the step is not retained again.
    curentStep = nextStep;
    nextStep = nullptr;
    curentStep->onResume();
    // Touches are ignored until the action below runs, so a tap cannot reach the new step in the
    // middle of the swap.
    getEventDispatcher()->setEnabled(false);
    runAction(CallFunc::create([] { Director::getInstance()->getEventDispatcher()->setEnabled(true); }));
}

void OporationLayer::endToEatLayer(BaseStepLayer* step) {
    if (!step) return;
    // Taken off the screen but still referenced, which lets backToDecorationLayer add the same
    // step again.
    if (curentStep) curentStep->removeFromParentAndCleanup(true);
    addChild(step, 0);
    // No reference is taken: the layer lives as a child, so the pointer is nulled when it is
    // removed.
    eatLayer = step;
    step->onResume();
}

void OporationLayer::backToDecorationLayer() {
    if (eatLayer) {
        eatLayer->removeFromParentAndCleanup(true);
        eatLayer = nullptr;
    }
    // The parent test keeps a step that is still on screen from being added twice.
    if (curentStep && !curentStep->getParent()) addChild(curentStep, 0);
    SoundPlayer::getInstance()->playEffect("sound/previous page.mp3");
}

void OporationLayer::setBgPath(const std::string& path) {
    if (Texture2D* texture = TextureCache::getInstance()->addImage(path)) setBgTex(texture);
}

void OporationLayer::setBgTex(Texture2D* texture) {
    if (!texture) return;
    if (backgroundSprite) {
        // Later backgrounds only swap the texture; the sprite keeps its position and scale.
        backgroundSprite->setTexture(texture);
        return;
    }
    Sprite* sprite = Sprite::createWithTexture(texture);
    if (!sprite) return;
    sprite->retain();
    backgroundSprite = sprite;
    Size design = RWVisibleRect::getDesignSize();
    RWVisibleRect::setPosition(sprite, design.width / 2, design.height / 2);
    sprite->setScale(RWVisibleRect::getRealDesignScale());
    // Below the steps at 0 and the next button at 600.
    addChild(sprite, -1);
}
