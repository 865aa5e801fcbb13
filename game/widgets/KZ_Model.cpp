/*
 * Drives a character on two channels: node actions move it and armature movements animate it, with
 * callbacks at the end of an action or loop leading to the next state, often through `showDefaut`.
 * The body listener answers taps with `playHand` and the tap callbacks; the button listener goes
 * by the button bone's tag, which `setButton` sets beside the remembered `buttonFrame`.
 * `resetModel` switches input dispatch off, and a flag shared with its closures brings dispatch
 * back however the run ends. Both listeners are made at the first finished enter transition, then
 * registered and removed with the stage.
 */
#include "game/widgets/KZ_Model.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/Bone.h"
#include "engine/armature/Skin.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/io/FileUtils.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "framework/ActionHelper.h"
#include "framework/SoundPlayer.h"
#include "framework/TrellisHelper.h"

using namespace engine;

namespace {

const char* const kFaceBone = "face_1";
const char* const kButtonBone = "btn";
const char* const kBlankFace = "takePhoto/photo/face.png";
const char* const kDeleteMark = "takePhoto/photo/take_btn_delete.png";
const char* const kAddMark = "takePhoto/photo/take_btn_add.png";

// The swap and the reset share these times: 0.7 s out plus 0.5 s back gives 1.2 s. In a swap the
// back time also paces the other character's move, so the two arrive together.
constexpr float kResetOutSeconds = 0.7f;
constexpr float kResetBackSeconds = 0.5f;
constexpr float kPressedButtonScale = 1.1f;
constexpr int kSwapMovingZOrder = 5;

/// A zero scale counts as facing right, so a collapsed character never turns into NaN.
float signOf(float value) { return value < 0.0f ? -1.0f : 1.0f; }

// Null for a missing bone, for a bone showing nothing and for a display node that is not a Skin,
// so callers need a single test before they change a picture.
Skin* skinOf(const Bone* bone) { return bone ? dynamic_cast<Skin*>(bone->getDisplayRenderNode()) : nullptr; }

// Also reached from destructors, which may run after the Director has gone; in that case there is
// no dispatcher left to switch.
void setInputEnabled(bool on) {
    if (Director* d = Director::getInstanceIfAlive()) d->getEventDispatcher()->setEnabled(on);
}

/// Held by the reset's own actions: when they go away with the reset still
/// pending (stopped, cleaned up, or the character destroyed) the input comes back.
struct ResetHold {
    explicit ResetHold(std::shared_ptr<bool> p) : pending(std::move(p)) {}
    ~ResetHold() {
        // The flag is shared with the character, and whoever clears it first gives the input back.
        // A later owner finds it false and leaves the dispatcher as it is.
        if (*pending) {
            *pending = false;
            setInputEnabled(true);
        }
    }
    std::shared_ptr<bool> pending;
};

/// Keeps a character alive while another character's swap still refers to it.
std::shared_ptr<KZ_Model> keepAlive(KZ_Model* model) {
    // The custom deleter balances this retain with a release instead of a delete, so the engine's
    // reference count still decides when the character dies.
    model->retain();
    return std::shared_ptr<KZ_Model>(model, [](KZ_Model* m) { m->release(); });
}

}  // namespace

KZ_Model* KZ_Model::createModel(const std::string& name) {
    auto* model = new KZ_Model();
    if (!model->init(name)) {
        delete model;
        return nullptr;
    }
    model->autorelease();
    // Has to follow `init`, since the button bone comes with the armature. It also fills
    // `buttonFrame`, which `showDefaut` puts back later.
    model->hideBtn();
    return model;
}

KZ_Model::KZ_Model() = default;

KZ_Model::~KZ_Model() {
    // Clearing the flag here means that reset closures destroyed later, along with the actions, do
    // not switch the input a second time.
    releaseResetHold();
    Director* d = Director::getInstanceIfAlive();
    for (EventListenerTouchOneByOne* l : {bodyListener, buttonListener}) {
        if (!l) continue;
        // The listeners' closures hold a bare `this`, so they must leave the dispatcher before the
        // character's memory goes. The release then gives up the reference taken in
        // `onEnterTransitionDidFinish`.
        if (d) d->getEventDispatcher()->removeEventListener(l);
        l->release();
    }
    if (buttonFrame) buttonFrame->release();
}

bool KZ_Model::onTouchBegan(Touch* touch, Event*) {
    if (!touch || !getParent()) return false;
    // The bounding box is expressed in the parent's space, so the touch has to be converted there
    // and not into the character's own space.
    Vec2 local = getParent()->convertToNodeSpace(touch->getLocation());
    if (!getBoundingBox().containsPoint(local)) return false;
    playHand();
    if (beganCallback) {
        // The call goes through a copy, so a handler may replace or clear `beganCallback` without
        // destroying the function that is still running.
        TouchCallback cb = beganCallback;
        cb(this, touch);
    }
    return true;
}

void KZ_Model::onTouchMoved(Touch*, Event*) {}

// A tap counts by where it is released: a finger that slides off the bounding box before lifting
// reports nothing, though the hand shake from the touch's start plays on.
void KZ_Model::onTouchEnded(Touch* touch, Event*) {
    if (!touch || !getParent()) return;
    Vec2 local = getParent()->convertToNodeSpace(touch->getLocation());
    if (getBoundingBox().containsPoint(local) && endedCallback) {
        TouchCallback cb = endedCallback;
        cb(this, touch);
    }
}

void KZ_Model::onTouchCancle(Touch*, Event*) {}

void KZ_Model::setEnable(bool enable) {
    // Remembered as well as applied, because before the first finished enter transition there is
    // no listener; the value is then used when the listener is made.
    enabled = enable;
    if (bodyListener) bodyListener->setEnabled(enable);
}

Bone* KZ_Model::getFace() const { return getBone(kFaceBone); }

Bone* KZ_Model::getBtn() const { return getBone(kButtonBone); }

void KZ_Model::changeFace(SpriteFrame* frame) {
    if (!frame) return;
    if (Skin* skin = skinOf(getFace())) skin->setSpriteFrame(frame);
}

void KZ_Model::hideFace() {
    Bone* face = getFace();
    if (!face) return;
    // Starts at the children, since the face bone's own display is the skin that `changeFace`
    // paints on and has to stay visible.
    for (Bone* part : face->getChildBones()) showBone(part, -1);
}

void KZ_Model::showFace() {
    Bone* face = getFace();
    if (!face) return;
    for (Bone* part : face->getChildBones()) showBone(part, 0);
}

void KZ_Model::showBone(Bone* bone, int index) {
    if (!bone) return;
    // The display node is a child too: only the bones are walked.
    for (Bone* child : bone->getChildBones()) showBone(child, index);
    bone->changeDisplayWithIndex(index, true);
}

std::string KZ_Model::headPictureName(int number) {
    // Large enough for any int: 6 characters of "myHead", at most 11 for the number with its sign,
    // 4 of ".png" and the terminator make 22.
    char name[32];
    std::snprintf(name, sizeof name, "myHead%d.png", number);
    return name;
}

std::string KZ_Model::headPicturePath(int number) {
    return FileUtils::getInstance()->getWritablePath() + headPictureName(number);
}

Sprite* KZ_Model::loadHeadPicture(int number) { return TrellisHelper::spriteCreateWithNoCache(headPicturePath(number)); }

bool KZ_Model::wearHeadPicture(int number) {
    Sprite* head = loadHeadPicture(number);
    // Tested before `hideFace`, so a missing picture leaves the drawn face untouched.
    if (!head) return false;
    hideFace();
    changeFace(head->getSpriteFrame());
    return true;
}

// The tag decides what a tap does, the frame what is seen. With a null frame the tag still changes
// while the earlier picture stays.
void KZ_Model::setButton(int tag, SpriteFrame* frame) {
    Bone* btn = getBtn();
    if (btn) btn->setTag(tag);
    if (frame) {
        // Retained before the old frame is released, so passing the frame already held cannot
        // destroy it in between.
        frame->retain();
        if (buttonFrame) buttonFrame->release();
        buttonFrame = frame;
    }
    if (Skin* skin = skinOf(btn)) skin->setSpriteFrame(buttonFrame);
}

void KZ_Model::hideBtn() {
    // An empty sprite still has a valid, zero-sized frame: nothing is drawn or hit.
    setButton(kButtonEmpty, Sprite::create()->getSpriteFrame());
}

void KZ_Model::showBtn() {
    Sprite* mark = Sprite::create(kDeleteMark);
    setButton(kButtonDelete, mark ? mark->getSpriteFrame() : nullptr);
}

void KZ_Model::showAdd() {
    Sprite* mark = Sprite::create(kAddMark);
    setButton(kButtonAdd, mark ? mark->getSpriteFrame() : nullptr);
}

void KZ_Model::showDefaut() {
    getAnimation()->play(KZ_Model_action::default_ac);
    if (Skin* skin = skinOf(getBtn())) skin->setSpriteFrame(buttonFrame);
}

void KZ_Model::playHand() {
    getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string& id) {
        // The callback stays installed after `showDefaut`, so the id test keeps loops of the idle
        // movement from restarting it. Setting a callback replaces the previous one: the latest
        // caller decides what follows a loop.
        if (type == MovementEventType::LOOP_COMPLETE && id == KZ_Model_action::shake_hand_action) showDefaut();
    });
    getAnimation()->play(KZ_Model_action::shake_hand_action);
}

void KZ_Model::playPround() {
    proudCount = 0;
    getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string& id) {
        if (type != MovementEventType::LOOP_COMPLETE || id != KZ_Model_action::proud_action) return;
        // Counted from the reset to 0 above: the first finished loop makes it 1 and the jump goes
        // on, the second makes it 2 and the character idles.
        if (++proudCount == 2) showDefaut();
    });
    getAnimation()->play(KZ_Model_action::proud_action, -1, 2);
}

void KZ_Model::playHappy() {
    getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string& id) {
        if (type == MovementEventType::LOOP_COMPLETE && id == KZ_Model_action::jump_action) showDefaut();
    });
    getAnimation()->play(KZ_Model_action::jump_action);
}

void KZ_Model::runMove(const Vec2& target, float duration, const std::string& movement,
                       const std::function<void()>& arrival) {
    // The move starts from wherever the character stands, so callers place it first. Earlier
    // actions are not stopped here; `showFromOut` and `moveTo` do that themselves before calling.
    runAction(Sequence::create(MoveTo::create(duration, target), CallFunc::create(arrival)));
    getAnimation()->play(movement);
}

void KZ_Model::showFromOut(const Vec2& target, float duration, int direction) {
    stopAllActions();
    ActionHelper::setStartPostion(this, target, direction);
    runMove(target, duration, KZ_Model_action::run_action, [this] { showDefaut(); });
}

void KZ_Model::moveTo(const Vec2& target, float duration) {
    stopAllActions();
    runMove(target, duration, KZ_Model_action::run_action, [this] { showDefaut(); });
}

void KZ_Model::showEndWithHappy(const Vec2& target, float duration, int direction) {
    ActionHelper::setStartPostion(this, target, direction);
    runMove(target, duration, KZ_Model_action::run_action,
            [this] { getAnimation()->play(KZ_Model_action::jump_action); });
}

void KZ_Model::showEndWithDec(const Vec2& target, float duration, int direction) {
    ActionHelper::setStartPostion(this, target, direction);
    // Arrival starts no new movement; it only installs a callback, so the run finishes its current
    // loop before the dance begins. The callback ignores the movement's id, so whichever loop ends
    // next triggers it.
    runMove(target, duration, KZ_Model_action::run_action, [this] {
        getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string&) {
            if (type != MovementEventType::LOOP_COMPLETE) return;
            // Removed before the dance starts, otherwise each finished loop of the dance would
            // start it over.
            getAnimation()->setMovementEventCallFunc(nullptr);
            getAnimation()->play(KZ_Model_action::dec_action);
        });
    });
}

void KZ_Model::roolMove(const Vec2& target, float duration, int direction) {
    ActionHelper::setStartPostion(this, target, direction);
    runMove(target, duration, KZ_Model_action::dec_action, [this] {
        getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string&) {
            // The dance used for the entrance is allowed to finish its loop, which avoids a cut in
            // mid-step when the idle movement takes over.
            if (type != MovementEventType::LOOP_COMPLETE) return;
            getAnimation()->setMovementEventCallFunc(nullptr);
            getAnimation()->play(KZ_Model_action::default_ac);
        });
    });
}

// With a visible origin of 0, a visible width of 960, a content width of 200 and anchor x 0.5,
// this gives -100 and `outRightX` gives 1060. The content width is taken without the node's scale.
float KZ_Model::outLeftX() const {
    return Director::getInstance()->getVisibleOrigin().x - getContentSize().width * getAnchorPoint().x;
}

float KZ_Model::outRightX() const {
    Director* d = Director::getInstance();
    // The right side also adds width × anchor x (not 1 − anchor x): the
    // screens' entrances and exits are laid out with these positions.
    return d->getVisibleOrigin().x + d->getVisibleSize().width + getContentSize().width * getAnchorPoint().x;
}

void KZ_Model::changeFocure(KZ_Model* other, const std::function<void()>& callback) {
    if (!other || other == this) {
        if (callback) callback();
        return;
    }
    // This also ends a reset under way: its closures go with the actions, and `ResetHold` turns
    // the input back on.
    stopAllActions();

    // Both characters' places are read before anything moves, because the steps below run up to
    // 1.2 s later, when the live values have already changed.
    const Vec2 otherPos = other->getPosition();
    const int otherZ = other->getLocalZOrder();
    const float otherSx = other->getScaleX();
    const float otherSy = other->getScaleY();
    const Vec2 myPos = getPosition();
    const int myZ = getLocalZOrder();
    const float mySx = getScaleX();
    const float mySy = getScaleY();

    // Sizes are exchanged, but not directions: this character ends with a positive x scale, the
    // other keeps its own signs. With (0.5, 0.5) here and (-1, 1) there, this one becomes (1, 1)
    // and the other (-0.5, 0.5).
    const Vec2 myNewScale(std::fabs(otherSx), signOf(mySy) * std::fabs(otherSy));
    const Vec2 otherNewScale(signOf(otherSx) * std::fabs(mySx), signOf(otherSy) * std::fabs(mySy));
    const Vec2 out(mySx > 0.0f ? outLeftX() : outRightX(), myPos.y);
    const float entryX = outRightX();

    other->playHand();

    // The other character may leave the scene during the swap; the closures hold this reference
    // until the sequence is destroyed.
    std::shared_ptr<KZ_Model> held = keepAlive(other);
    auto firstStep = [this, held, otherZ, myNewScale, otherNewScale, entryX, otherPos, myPos] {
        KZ_Model* o = held.get();
        // Runs while this character is off screen, so its new depth, size and entry side change
        // unseen. The other starts towards the vacated place now, at a temporary z-order, and
        // takes its final one in the second step.
        if (getParent()) getParent()->reorderChild(this, otherZ);
        setScale(myNewScale.x, myNewScale.y);
        setPosition(Vec2(entryX, otherPos.y));
        if (o->getParent()) o->getParent()->reorderChild(o, kSwapMovingZOrder);
        o->runAction(Spawn::create(MoveTo::create(kResetBackSeconds, myPos),
                                   ScaleTo::create(kResetBackSeconds, otherNewScale.x, otherNewScale.y)));
        o->getAnimation()->play(KZ_Model_action::run_action);
    };
    auto secondStep = [this, held, myZ] {
        KZ_Model* o = held.get();
        showDefaut();
        o->showDefaut();
        if (o->getParent()) o->getParent()->reorderChild(o, myZ);
    };

    Vector<FiniteTimeAction*> steps;
    steps.pushBack(MoveTo::create(kResetOutSeconds, out));
    steps.pushBack(CallFunc::create(firstStep));
    steps.pushBack(MoveTo::create(kResetBackSeconds, otherPos));
    steps.pushBack(CallFunc::create(secondStep));
    // Comes last, when both characters are idle and their z-orders are settled. If the sequence is
    // stopped earlier, the callback is not called.
    if (callback) steps.pushBack(CallFunc::create(callback));
    runAction(Sequence::create(steps));
    getAnimation()->play(KZ_Model_action::run_action);
}

void KZ_Model::resetModel() {
    setInputEnabled(false);
    // A fresh flag for each run, so closures left from an earlier reset cannot act on this one.
    resetPending = std::make_shared<bool>(true);
    auto hold = std::make_shared<ResetHold>(resetPending);

    const Vec2 home = getPosition();
    const Vec2 out(getScaleX() < 0.0f ? outRightX() : outLeftX(), home.y);

    auto firstStep = [this, hold] {
        FileUtils* files = FileUtils::getInstance();
        const std::string path = headPicturePath(getTag());
        // Deletion waits until the character has run out, 0.7 s in; a reset stopped before that
        // keeps the picture file and the face.
        if (files->isFileExist(path)) files->removeFile(path);

        // Back in from the side opposite to the one it left by.
        setPositionX(getScaleX() < 0.0f ? outLeftX() : outRightX());
        if (Sprite* blank = Sprite::create(kBlankFace)) changeFace(blank->getSpriteFrame());
        showAdd();
    };
    auto secondStep = [this, hold] {
        *hold->pending = false;
        // The flag was cleared just before, so when the closures are destroyed after the sequence,
        // `ResetHold` does not turn on an input that something else may have switched off by then.
        setInputEnabled(true);
        showDefaut();
    };
    runAction(Sequence::create(MoveTo::create(kResetOutSeconds, out), CallFunc::create(firstStep),
                               MoveTo::create(kResetBackSeconds, home), CallFunc::create(secondStep)));
    getAnimation()->play(KZ_Model_action::run_action);
}

void KZ_Model::releaseResetHold() {
    if (resetPending && *resetPending) {
        *resetPending = false;
        setInputEnabled(true);
    }
}

bool KZ_Model::buttonTouchBegan(Touch* touch) {
    Bone* btn = getBtn();
    if (!touch || !btn) return false;
    if (!TrellisHelper::isPointInNode(btn->getDisplayRenderNode(), touch->getLocation())) return false;
    // The empty button is refused by its tag. Returning false leaves the touch unclaimed, so it
    // can still go to the listeners that come after this one.
    if (btn->getTag() != kButtonDelete && btn->getTag() != kButtonAdd) return false;
    btn->setScale(kPressedButtonScale);
    return true;
}

void KZ_Model::buttonTouchEnded(Touch* touch) {
    Bone* btn = getBtn();
    if (!btn) return;
    // Done before the hit test, so a release outside the button also brings it back to normal
    // size.
    btn->setScale(1.0f);
    if (!touch || !TrellisHelper::isPointInNode(btn->getDisplayRenderNode(), touch->getLocation())) return;
    if (btn->getTag() == kButtonDelete) {
        SoundPlayer::getInstance()->playEffect("sound/new/delete.mp3");
        resetModel();
    } else if (btn->getTag() == kButtonAdd) {
        SoundPlayer::getInstance()->playEffect("sound/new/add.mp3");
        if (addCallback) {
            // Copied for the same reason as in `onTouchBegan`: the handler may assign a new
            // `addCallback` while it runs.
            AddCallback cb = addCallback;
            cb(this);
        }
    }
}

void KZ_Model::buttonTouchCancelled() {
    if (Bone* btn = getBtn()) btn->setScale(1.0f);
}

void KZ_Model::onEnterTransitionDidFinish() {
    Armature::onEnterTransitionDidFinish();
    EventDispatcher* dispatcher = getEventDispatcher();
    if (!bodyListener) {
        bodyListener = EventListenerTouchOneByOne::create();
        bodyListener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        bodyListener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        bodyListener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        bodyListener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancle(t, e); };
        // Keeps the listener alive after `onExitTransitionDidStart` removes it from the
        // dispatcher, so the next enter registers the same one, with its enabled state intact.
        bodyListener->retain();
        bodyListener->setSwallowTouches(true);
        bodyListener->setEnabled(enabled);
    }
    dispatcher->addEventListenerWithSceneGraphPriority(bodyListener, this);

    if (!buttonListener) {
        buttonListener = EventListenerTouchOneByOne::create();
        buttonListener->setSwallowTouches(true);
        buttonListener->onTouchBegan = [this](Touch* t, Event*) { return buttonTouchBegan(t); };
        buttonListener->onTouchEnded = [this](Touch* t, Event*) { buttonTouchEnded(t); };
        buttonListener->onTouchCancelled = [this](Touch*, Event*) { buttonTouchCancelled(); };
        buttonListener->retain();
    }
    // Tied to the button bone, so its place in the touch order follows the bone. An armature
    // without that bone gets no button listener registered.
    if (Bone* btn = getBtn()) dispatcher->addEventListenerWithSceneGraphPriority(buttonListener, btn);
}

void KZ_Model::onExitTransitionDidStart() {
    EventDispatcher* dispatcher = getEventDispatcher();
    if (bodyListener) dispatcher->removeEventListener(bodyListener);
    if (buttonListener) dispatcher->removeEventListener(buttonListener);
    Armature::onExitTransitionDidStart();
}

void KZ_Model::onExit() {
    // The reset's last step may never come once the character is off the
    // stage; the whole game's input must not stay off with it. Done here,
    // not at exit-start, so that a scene fade keeps its own input lock.
    releaseResetHold();
    Armature::onExit();
}
