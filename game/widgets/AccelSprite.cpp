/*
 * Turns accelerometer readings into rotation or callbacks, and shows a rocking hint picture while
 * the tilt is enabled. The enabled flag is kept apart from the listener, because the listener is
 * made only when the enter transition first finishes; setAccelEnable may be called earlier and the
 * flag is applied then. The sprite holds its own reference to the listener, so it can be taken off
 * and registered again with each screen change.
 */
#include "game/widgets/AccelSprite.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/input/Acceleration.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerAcceleration.h"
#include "framework/RWVisibleRect.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"

using namespace engine;

namespace {

const char* const kTiltHintPicture = "ui/choose cup/incline.png";

/// Show, rock twice from 0 to −30 degrees, hide, rest: 3.7 s a round.
ActionInterval* rockingHint() {
    // The turns of zero length snap the picture back upright, so it rocks one way only. The action
    // never ends by itself and stops when the hint is removed with cleanup.
    return RepeatForever::create(Sequence::create(
        Show::create(), RotateTo::create(0.0f, 0.0f), RotateTo::create(0.5f, -30.0f), DelayTime::create(0.2f),
        RotateTo::create(0.0f, 0.0f), RotateTo::create(0.5f, -30.0f), Hide::create(), DelayTime::create(2.5f)));
}

}  // namespace

AccelSprite* AccelSprite::create(const std::string& path) {
    return createEventSprite<AccelSprite>([&](AccelSprite* s) { return s->initWithFile(path); });
}

AccelSprite* AccelSprite::createWithTex(Texture2D* texture) {
    return createEventSprite<AccelSprite>([&](AccelSprite* s) { return s->initWithTexture(texture); });
}

AccelSprite* AccelSprite::createWithNoCache(const std::string& path) {
    return createEventSprite<AccelSprite>([&](AccelSprite* s) { return s->initWithNoCache(path); });
}

AccelSprite::~AccelSprite() {
    if (accelListener) {
        // The listener calls back into this sprite, so it must leave the dispatcher first. During
        // shutdown the director may be gone already, and then only the reference is dropped.
        if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->removeEventListener(accelListener);
        accelListener->release();
    }
}

void AccelSprite::setAccelEnable(bool enable) {
    accelEnabled = enable;
    if (accelListener) accelListener->setEnabled(enable);

    // Asking does not bring a controller into being where none runs the screens.
    Scene* scene = GameControl::hasInstance() ? GameControl::getInstance()->getCurentScene() : nullptr;
    if (!scene) return;
    while (Node* old = scene->getChildByTag(kTiltHintTag)) scene->removeChild(old, true);
    if (!enable) return;

    Sprite* hint = Sprite::create(kTiltHintPicture);
    if (!hint) return;
    hint->setTag(kTiltHintTag);
    hint->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
    scene->addChild(hint, kTiltHintZOrder);
    hint->runAction(rockingHint());
}

void AccelSprite::didAccelerate(Acceleration* reading, Event*) {
    if (!reading) return;
    if (accelerationCallback) {
        // Calling a copy lets the handler replace or clear the member while it runs.
        AccelCallback cb = accelerationCallback;
        cb(this, reading);
        return;
    }
    // A reading of −0.5 gives −45 degrees and is applied. Readings of 0 and −1 give exactly 0 and
    // −90, which the open bounds reject, so the sprite keeps its last rotation and tiltCallback is
    // not told.
    const double r = reading->x * 90.0;
    if (minAngle < r && r < maxAngle) {
        setRotation(static_cast<float>(r));
        if (tiltCallback) {
            AccelCallback cb = tiltCallback;
            cb(this, reading);
        }
    }
}

void AccelSprite::onEnterTransitionDidFinish() {
    MoveSprite::onEnterTransitionDidFinish();
    if (!accelListener) {
        accelListener = EventListenerAcceleration::create([this](Acceleration* a, Event* e) { didAccelerate(a, e); });
        accelListener->retain();
    }
    accelListener->setEnabled(accelEnabled);
    EventDispatcher* dispatcher = getEventDispatcher();
    // Taking the listener off first keeps it from being registered twice; the reference retained
    // above keeps it alive in between.
    dispatcher->removeEventListener(accelListener);
    dispatcher->addEventListenerWithSceneGraphPriority(accelListener, this);
}

void AccelSprite::onExitTransitionDidStart() {
    if (accelListener) getEventDispatcher()->removeEventListener(accelListener);
    MoveSprite::onExitTransitionDidStart();
}
