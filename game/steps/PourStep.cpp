/*
 * Runs the pouring as a chain driven by device tilt. The entrance lays out the tray and records
 * each cup's world rectangle in cupRects, then brings in the bowl, whose readings go to tiltBowl.
 * The first reading past the threshold starts moveItemEnd, which takes a cup off the list and
 * moves the bowl; pourInto runs the stream and cupDone either calls moveItemEnd again or ends the
 * step. Later readings only pause or resume the actions on bowl and stream, so a cup continues
 * from where it stopped. showPan must run before showBowl, which aims at the first recorded cup.
 */
#include "game/steps/PourStep.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionManager.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/Acceleration.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ActionHelper.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "framework/TrellisHelper.h"
#include "game/data/BlendToolData.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/data/PathFormat.h"
#include "game/data/addCupPanData.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/BakeStep.h"
#include "game/widgets/AccelSprite.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/ScaleButton.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const char* const kLayout = "trellisUi/choose cup.json";
const char* const kBackground = "PNG/loading/background.png";
const char* const kPlate = "PNG/loading/plate.png";
const char* const kCupFormat = "PNG/loading/Paper cups/paper-cups_%d.png";
const char* const kTiltHint = "ui/choose cup/incline 2.png";

/// The bowl hangs this far from the centre of the cup it pours into.
const Vec2 kBowlOverCup(-90.0f, 230.0f);
/// The stream starts this far above the cup's centre.
const Vec2 kStreamOverCup(0.0f, 80.0f);
constexpr float kMoveSeconds = 0.2f;
// Turn of the batter inside the bowl, in degrees, while nothing flows; pourInto sets it to 0 for
// the fill and restores it afterwards.
constexpr float kBatterTilt = 5.0f;

/// The bowl's own picture and its front, by the stirring tool used.
const char* bowlPicture() {
    // Index 1 takes the second bowl, any other value the first. bowlFrontPicture has to branch the
    // same way, or the batter would lie between halves of two different bowls.
    return BlendToolData::toolIndex == 1 ? "PNG/loading/bowl2_2.png" : "PNG/loading/bowl1_2.png";
}
const char* bowlFrontPicture() {
    return BlendToolData::toolIndex == 1 ? "PNG/loading/bowl2_1.png" : "PNG/loading/bowl1_1.png";
}

/// The chosen flavour's picture of `key` with `frame`, read outside the cache; null (and a log line) when missing.
Sprite* flavourPicture(const std::string& key, int frame) {
    // The flavour's string is a path format, and the frame number fills its placeholder.
    const std::string path = PathFormat::fill(Flavor::getInstance()->getStringByTag(key), frame);
    Sprite* sprite = TrellisHelper::spriteCreateWithNoCache(path);
    if (!sprite) log("PourStep: no picture %s", path.c_str());
    return sprite;
}

}  // namespace

PourStep* PourStep::create() { return createInit<PourStep>(); }

PourStep::PourStep() {
    // The layout is loaded before init runs, because init hides two of its widgets. At z 10 it
    // draws above the tray (3) and the bowl (4), but below the stream and the stars (11).
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) addChild(uiRoot, 10);
}

PourStep::~PourStep() {
    // Balances the retain in moveItemEnd; the pointer stays null if no pouring ever started.
    if (streamAnimate) streamAnimate->release();
    // The loop belongs to the shared SoundPlayer, so it would go on playing after this layer is
    // gone.
    SoundPlayer::getInstance()->stopEffectLoop(pourSoundId);
    if (Director* director = Director::getInstanceIfAlive()) {
        director->getEventDispatcher()->setAccelerometerEnabled(false);
    }
}

bool PourStep::init() {
    if (!GameLayer::init()) return false;
    if (!initBgSprite(kBackground)) {
        log("PourStep: cannot load the background %s", kBackground);
        return false;
    }
    // The tray and the bowl come in at the entrance; without them there is nothing to pour.
    for (const char* picture : {kPlate, bowlPicture(), bowlFrontPicture()}) {
        // Loading the pictures here turns a missing file into a failed init, before the entrance
        // has begun.
        if (!TextureCache::getInstance()->addImage(picture)) {
            log("PourStep: cannot load %s", picture);
            return false;
        }
    }
    if (characters[0]) characters[0]->setVisible(false);
    if (uiRoot) {
        for (const char* name : {"choose-cup_tips", "icon_bar"}) {
            if (ui::Widget* widget = ui::Helper::seekWidgetByName(uiRoot, name)) widget->setVisible(false);
        }
    }
    if (toolButton) toolButton->setVisible(false);
    return true;
}

void PourStep::onEnterTransitionDidFinish() {
    GameLayer::onEnterTransitionDidFinish();
    showPan();
    showBowl();
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    dispatcher->setAccelerometerEnabled(true);
    // About ten readings a second reach tiltBowl, so its pause and pour branches must both stand
    // being repeated.
    dispatcher->setAccelerometerInterval(0.1);
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->removeChildByTag(AccelSprite::kTiltHintTag);
}

void PourStep::showPan() {
    plate = Sprite::create(kPlate);
    if (!plate) return;
    RWVisibleRect::setPosition(plate, 323.5f, 400.0f);
    addChild(plate, 3);
    // The rectangles are taken with the tray at its place, so the pour order is front row, then back row.
    for (int i = 0; i < 3; ++i) addCup(i, Vec2(126.0f + 174.0f * static_cast<float>(i), 113.5f));
    // The back row is spaced 169 apart instead of 174, giving x = 126, 295 and 464 at y 183.5.
    for (int j = 0; j < 3; ++j) addCup(j + 3, Vec2(126.0f + 169.0f * static_cast<float>(j), 183.5f));
    ActionHelper::show(plate, plate->getPosition(), ActionHelper::kShowRight, nullptr, 1.0f, 0.8f);
    SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
}

// Adds the cup to the tray and its rectangle to cupRects. Only cups that are really drawn get a
// rectangle, so a skipped hole shortens the list and the bowl never stops over an empty place.
void PourStep::addCup(int hole, const Vec2& point) {
    const int design = addCupPanData::cupToShow(hole, "PourStep");
    if (design < 0) return;
    const std::string path = PathFormat::fill(kCupFormat, design);
    Sprite* cup = Sprite::create(path);
    if (!cup) {
        log("PourStep: no picture %s for pan hole %d; it is left out", path.c_str(), hole);
        return;
    }
    cup->setPosition(point);
    plate->addChild(cup);
    const Rect box = cup->getBoundingBox();
    // The bounding box is in tray coordinates, while the bowl and the stream are children of the
    // layer. World space is the common ground, and each user converts from it into its own node.
    cupRects.emplace_back(plate->convertToWorldSpace(box.origin), box.size);
}

void PourStep::showBowl() {
    if (cupRects.empty()) {
        // Nothing to pour into: the step is over at once, so the player can go on.
        log("PourStep: no cups to pour into");
        addEnd();
        return;
    }
    bowl = AccelSprite::create(bowlPicture());
    if (!bowl) return;
    // With this callback set the bowl no longer turns itself from the readings, which leaves the
    // rotation to tiltBowl.
    bowl->accelerationCallback = [this](AccelSprite* sender, Acceleration* reading) { tiltBowl(sender, reading); };
    bowl->setEnable(false);
    bowl->setBrintToTop(false);
    bowl->setMoveType(kMoveBackOutside);
    Director* director = Director::getInstance();
    bowl->setRect(Rect(director->getVisibleOrigin(), director->getVisibleSize()));
    addChild(bowl, 4);
    bowl->savePosition();

    bowlBatter = flavourPicture(Flavor_key::pourInbowlPath, 1);
    // An empty sprite stands in for a missing picture, so the bowl still gets a batter child that
    // can be placed and turned.
    if (!bowlBatter) bowlBatter = Sprite::create();
    bowlBatter->setPosition(Vec2(133.5f, 129.0f));
    bowlBatter->setRotation(kBatterTilt);
    // Child z 0 puts the batter over the bowl's own picture and z 3 puts the front over the
    // batter, so it appears to lie inside.
    bowl->addChild(bowlBatter, 0);
    if (Sprite* front = Sprite::create(bowlFrontPicture())) {
        const Size& size = front->getContentSize();
        front->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
        bowl->addChild(front, 3);
    }

    bowl->setRotation(kRestAngle);
    const Rect& first = cupRects.front();
    // This is the same point moveItemEnd computes for the first cup, so the first move covers no
    // distance but still takes its 0.2 s.
    const Vec2 target = convertToNodeSpace(Vec2(first.getMidX(), first.getMidY()) + kBowlOverCup);
    ActionHelper::show(bowl, target, ActionHelper::kShowLeft, [this] { bowlArrived(); }, 1.0f, 0.8f);
}

void PourStep::bowlArrived() {
    bowl->savePosition();
    // Readings are accepted only from here on; a tilt during the slide would otherwise start
    // moving the bowl while the entrance action still runs.
    bowl->setAccelEnable(true);
    Scene* scene = Director::getInstance()->getRunningScene();
    if (scene) {
        // The bowl's own hint tips the other way: this screen shows its own.
        scene->removeChildByTag(AccelSprite::kTiltHintTag);
        if (Sprite* hint = Sprite::create(kTiltHint)) {
            hint->setTag(kTiltHintTag);
            hint->setPosition(RWVisibleRect::getCenterOfScene());
            scene->addChild(hint, 20);
            hint->runAction(RepeatForever::create(Sequence::create(
                Show::create(), RotateTo::create(0.0f, 0.0f), RotateTo::create(0.5f, 30.0f), DelayTime::create(0.2f),
                RotateTo::create(0.0f, 0.0f), RotateTo::create(0.5f, 30.0f), Hide::create(),
                DelayTime::create(1.5f))));
        }
    }
    ui::Widget* tips = uiRoot ? ui::Helper::seekWidgetByName(uiRoot, "choose-cup_tips") : nullptr;
    if (!tips) return;
    tips->setVisible(true);
    ActionHelper::show(tips, tips->getPosition(), ActionHelper::kShowRight, [tips] {
        // Half the screen plus half its own width takes a tip standing at the centre just past the
        // left edge; with a centre of 320 and a width of 400 that is 520.
        const float away = RWVisibleRect::getCenterOfScene().x + tips->getContentSize().width * 0.5f;
        tips->runAction(Sequence::create(DelayTime::create(0.8f),
                                         EaseExponentialIn::create(MoveBy::create(0.8f, Vec2(-away, 0.0f)))));
    }, 1.0f, 0.8f);
}

// Maps a reading to a bowl angle and switches between pausing and pouring. For x = 0.5 the angle
// is 45 and turn is -11.45, below -7, so it pauses; for x = 0.6 the angle is 54 and turn is -2.45,
// so it pours.
void PourStep::tiltBowl(AccelSprite*, Acceleration* reading) {
    if (!reading || !bowl) return;
    // A sensor glitch (out of range, not a number) must not turn the bowl wildly.
    double x = std::isnan(reading->x) ? 0.0 : reading->x;
    x = std::clamp(x, -1.0, 1.0);
    float angle = static_cast<float>(x * 90.0);
    log("======= rote = %f", angle);
    angle = std::clamp(angle, 0.0f, 90.0f);
    const float turn = angle + kRestAngle;
    // Level is the furthest the bowl turns: a full 90 degrees would give 33.55, which is cut to 0.
    bowl->setRotation(std::min(turn, 0.0f));

    ActionManager* actions = Director::getInstance()->getActionManager();
    if (turn < -kPauseMargin) {
        SoundPlayer::getInstance()->stopEffectLoop(pourSoundId);
        pourSoundId = -1;
        // Recorded only on the change from pouring to paused. The next paused readings find the
        // stream already hidden and would overwrite the value with false.
        if (pouring) streamShownAtPause = stream && stream->isVisible();
        pouring = false;
        if (stream) {
            // The stream carries the timing of the fill as well as its animation, so pausing it
            // also stops the batter layers and the step to the next cup.
            actions->pauseTarget(stream);
            stream->setVisible(false);
        }
        actions->pauseTarget(bowl);
        return;
    }
    if (pouring) return;
    // An id of -1 means no loop is playing; the check keeps a second loop from starting over the
    // first.
    if (pourSoundId == -1) pourSoundId = SoundPlayer::getInstance()->playEffectLoop("sound/pour.mp3");
    bowl->setRotation(0.0f);
    pouring = true;
    if (Scene* scene = Director::getInstance()->getRunningScene()) scene->removeChildByTag(kTiltHintTag);
    // A null stream means pouring has never begun. Once it exists, a tilt only resumes, and
    // cupDone leads on to the following cups.
    if (!stream) {
        startPour();
        return;
    }
    actions->resumeTarget(bowl);
    // Between two cups the stream is hidden until the bowl arrives.
    if (streamShownAtPause) stream->setVisible(true);
    actions->resumeTarget(stream);
}

void PourStep::startPour() { moveItemEnd(bowl, 0, nullptr); }

void PourStep::moveItemEnd(EventSprite*, int, Touch*) {
    // Takes the next cup off the list and sends the bowl there, building the stream and its
    // animation on the first call. Does nothing when no cup is left or there is no bowl.
    if (cupRects.empty() || !bowl) return;
    if (!stream) {
        stream = flavourPicture(Flavor_key::pourFallPath, 1);
        if (!stream) stream = Sprite::create();
        Animation* falling = Animation::create();
        falling->addSpriteFrame(stream->getSpriteFrame());
        for (int frame = 2; frame <= 4; ++frame) {
            // A missing frame is skipped, which shortens the loop; with all four frames it lasts
            // 0.8 s.
            if (Sprite* next = flavourPicture(Flavor_key::pourFallPath, frame)) {
                falling->addSpriteFrame(next->getSpriteFrame());
            }
        }
        falling->setDelayPerUnit(0.2f);
        streamAnimate = RepeatForever::create(Animate::create(falling));
        // cupDone stops the stream's actions after each cup, and without this reference the
        // animation would be freed before the next cup runs it again.
        streamAnimate->retain();
        addChild(stream, 11);
        stream->setVisible(false);
    }

    const Rect next = cupRects.front();
    // The centre is copied and captured by value, since the rectangle is erased below, before the
    // bowl arrives.
    const Vec2 cup(next.getMidX(), next.getMidY());
    const Vec2 over = convertToNodeSpace(cup + kBowlOverCup);
    bowl->runAction(Sequence::create(
        Spawn::create(RotateTo::create(kMoveSeconds, 0.0f), MoveTo::create(kMoveSeconds, over)),
        CallFunc::create([this, cup] { pourInto(cup); })));
    // The cup leaves the list when the bowl sets off, not when it is full, so during a fill
    // cupRects holds only the cups after this one.
    cupRects.erase(cupRects.begin());
    // The last cup fills whether the device stays tilted or not.
    if (cupRects.empty()) bowl->setAccelEnable(false);
}

// Runs two things on the stream at once: the endless animation and a timed sequence that adds the
// first layer at 0.5 s, the full layer at 1.0 s and calls cupDone at 1.3 s.
void PourStep::pourInto(const Vec2& cup) {
    if (bowlBatter) bowlBatter->setRotation(0.0f);
    stream->setPosition(convertToNodeSpace(cup + kStreamOverCup));
    stream->setVisible(true);
    stream->runAction(streamAnimate);
    stream->runAction(Sequence::create(
        DelayTime::create(0.5f), CallFunc::create([this, cup] { addBatter(cup, 1); }), DelayTime::create(0.5f),
        CallFunc::create([this, cup] {
            addBatter(cup, 2);
            if (!bowlBatter) return;
            if (cupRects.empty()) {
                bowlBatter->setVisible(false);
                batterFrame = 0;
            } else {
                // Counts from the cups still waiting, so the bowl looks nearly empty before the
                // last one. With six cups the first fill leaves five and shows frame 2; with four
                // cups it leaves three and goes straight to frame 4.
                batterFrame = 7 - static_cast<int>(cupRects.size());
                if (Sprite* less = flavourPicture(Flavor_key::pourInbowlPath, batterFrame)) {
                    bowlBatter->setSpriteFrame(less->getSpriteFrame());
                }
            }
            bowlBatter->setRotation(kBatterTilt);
        }),
        DelayTime::create(0.3f), CallFunc::create([this] { cupDone(); })));
}

void PourStep::addBatter(const Vec2& cup, int layer) {
    Sprite* batter = flavourPicture(Flavor_key::pourInpanPath, layer);
    if (!batter || !plate) return;
    // The batter becomes a child of the tray, so the world point is converted into tray
    // coordinates first.
    batter->setPosition(plate->convertToNodeSpace(cup));
    plate->addChild(batter);
    batter->setOpacity(0);
    // The fade matches the last 0.3 s delay in pourInto, so the full layer is opaque by the time
    // the bowl moves on.
    batter->runAction(FadeTo::create(0.3f, 255));
}

void PourStep::cupDone() {
    stream->setVisible(false);
    // The animation repeats forever and has to be stopped here, or the next pourInto would run it
    // a second time on the same sprite.
    stream->stopAllActions();
    if (!cupRects.empty()) {
        moveItemEnd(bowl, 0, nullptr);
        return;
    }
    ActionHelper::hide(bowl, ActionHelper::kShowLeft);
    addEnd();
}

// Reached from cupDone after the last cup, and straight from showBowl when the tray holds none.
void PourStep::addEnd() {
    if (ParticleSystem* stars = ParticleSystem::create("particle/start.plist")) {
        stars->setPosition(convertToNodeSpace(RWVisibleRect::getCenterOfScene()));
        addChild(stars, 11);
    }
    if (nextButton) nextButton->setVisible(true);
    if (ParticleSystem* happy = ParticleSystem::create("particle/happy.plist")) {
        RWVisibleRect::setPosition(happy, 320.0f, -130.0f, false, true, false, false);
        addChild(happy, 20);
    }
    // Readings are off during the last cup, so tiltBowl can no longer stop the loop and it has to
    // end here.
    SoundPlayer::getInstance()->stopEffectLoop(pourSoundId);
    pourSoundId = -1;
    SoundPlayer::getInstance()->playEffect("sound/win.mp3");
}

void PourStep::nextClick() {
    BakeStep* bake = BakeStep::create();
    // An oven screen that cannot be made leaves the player here, where home still works.
    if (!bake) {
        log("PourStep: the oven screen could not be made");
        return;
    }
    // The next scene is handed over before the base handler runs. That handler is named as
    // ByBaseStep's, so an override in GameLayer would be bypassed.
    GameControl::getInstance()->setNextScene(MyGameScene::create(bake));
    ByBaseStep::nextClick();
}
