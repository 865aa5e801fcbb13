/*
 * Plays one round of baking as a chain of callbacks. The first oven choice in touchKnifeEnd builds
 * tray and oven, a drop leads through trayDropped to trayIntoOven, and the first switch press
 * starts three timed moves of the bar's stencil, which call stageEnd with 1, 2 and 3. That stencil
 * is both the picture and the clock: stopping its actions in openBtnClick is what prevents the
 * burnt ending. The flag cakeReady, set at stage 2 and cleared at stage 3, decides whether
 * switching off leads to addEnd. Pictures may be missing at nearly every point, so most pointers
 * are checked before use.
 */
#include "game/steps/BakeStep.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "engine/ui/Widget.h"
#include "framework/ActionHelper.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/data/PathFormat.h"
#include "game/data/addCupPanData.h"
#include "game/data/addIcePageData.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/AddIceStep.h"
#include "game/steps/detail/StepPictures.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/ScaleButton.h"

using namespace engine;
using namespaceRW::RWVisibleRect;
using steps_detail::picture;

namespace {

const char* const kLayout = "trellisUi/bake a cake.json";
const char* const kBackground = "PNG/bake/background.jpg";
const char* const kTable = "PNG/bake/table.png";
const char* const kFinger = "ui/public/finger.png";
const char* const kBar = "trellisUi/studio_ui/bake a cake/progress-bar2.png";
const char* const kTray = "PNG/loading/plate.png";
const char* const kTrayCup = "PNG/loading/Paper cups/paper-cups_%d.png";
const char* const kSparkle = "particle/bakeToolParticle.plist";

/// What tells the two ovens apart.
struct OvenLook {
    const char* picture;
    const char* switchOn;
    const char* switchOff;
    Vec2 switchPosition;
    /// Design point the tray shrinks to in front of the oven.
    Vec2 trayTarget;
    /// The burning scene, in the oven's space.
    const char* burnt;
    Vec2 burntPosition;
    Vec2 smokePosition;
    // Layer of the smoke and the burnt picture among the oven's children. In oven 0 the value 1
    // equals the tray's layer and stays under the front at 2; in oven 1 the value 2 lies between
    // the tray at 1 and the front at 3. Changing a layer in trayIntoOven means checking this value
    // too.
    int burntZ;
};

// Indexed by the chooser's tag through lookOf. Switch, burnt picture and smoke positions are in
// the oven's own space, while trayTarget is a design point that trayDropped converts with
// getRealPoint.
const OvenLook kOvens[2] = {
    {"PNG/bake/microwave-oven_1.png", "PNG/bake/on.png", "PNG/bake/off.png", Vec2(436.0f, 197.0f),
     Vec2(270.0f, 410.0f), "PNG/bake/icrowave-oven_2.png", Vec2(193.0f, 256.5f), Vec2(187.0f, 180.0f), 1},
    {"PNG/bake/locked oven/microwave-oven2_1.png", "PNG/bake/locked oven/on.png", "PNG/bake/locked oven/off.png",
     Vec2(355.0f, 299.0f), Vec2(320.0f, 380.0f), "PNG/bake/locked oven/microwave-oven2_6.png", Vec2(221.0f, 155.0f),
     Vec2(234.0f, 140.0f), 2},
};

// Any value other than 1 gives the first oven, including the -1 that ovenType holds before a
// choice, so the index cannot leave the table.
const OvenLook& lookOf(int type) { return kOvens[type == 1 ? 1 : 0]; }

/// The node's content rectangle in world coordinates (no rotation on the way).
Rect worldBox(Node* node) {
    const Rect box = node->getBoundingBox();
    Node* parent = node->getParent();
    const Vec2 origin = parent ? parent->convertToWorldSpace(box.origin) : box.origin;
    const Vec2 corner = parent ? parent->convertToWorldSpace(box.origin + Vec2(box.size.width, box.size.height))
                               : box.origin + Vec2(box.size.width, box.size.height);
    return Rect(origin.x, origin.y, corner.x - origin.x, corner.y - origin.y);
}

}  // namespace

BakeStep* BakeStep::create() { return createInit<BakeStep>(); }

// The layout is loaded here, so uiRoot is already settled when init looks for the bar's widgets in
// it. It may stay null, and the step then works without its layout.
BakeStep::BakeStep() {
    toolIconA = "ui/bake a cake/icon_oven_2.png";
    toolIconB = "ui/bake a cake/icon_oven_.png";
    uiRoot = ui::LayoutReader::widgetFromJsonFile(kLayout);
    if (uiRoot) {
        addChild(uiRoot, 11);
    } else {
        log("BakeStep: no layout %s", kLayout);
    }
}

BakeStep::~BakeStep() {
    // addSparkle took a reference of its own, which has to be given back whether or not the
    // sparkle currently hangs on an oven.
    if (ovenParticle) ovenParticle->release();
    SoundPlayer::getInstance()->stopEffectLoop(bakeSoundId);
    bakeSoundId = -1;
}

bool BakeStep::init() {
    if (!GameLayer::init()) return false;

    background = picture(kBackground, "BakeStep");
    if (!background) return false;
    background->setPosition(RWVisibleRect::getCenterOfScene());
    addChild(background, 0);

    Sprite* table = picture(kTable, "BakeStep");
    if (!table) return false;
    table->setAnchorPoint(Vec2(0.5f, 0.0f));
    // The table's anchor is its bottom centre, so its lower edge goes half a background height
    // below the background's centre. With a centre at y 480 and a height of 1136 that is 480 - 568
    // = -88.
    table->setPosition(background->getPosition() - Vec2(0.0f, background->getContentSize().height * 0.5f));
    addChild(table, 3);

    if (uiRoot) {
        // The layout's own full bar is hidden because the clipped fill made below takes its place.
        if (ui::Widget* bar = ui::Helper::seekWidgetByName(uiRoot, "progress-bar2")) bar->setVisible(false);
        barBack = ui::Helper::seekWidgetByName(uiRoot, "progress-bar2_bg");
    }

    finger = picture(kFinger, "BakeStep");
    // An empty sprite stands in for a missing picture, since the later code uses finger without a
    // null check.
    if (!finger) finger = Sprite::create();
    finger->setAnchorPoint(Vec2(0.1f, 0.1f));
    finger->setVisible(false);
    addChild(finger, 15);

    // The stencil carries the baking's timing, so it exists even without its picture.
    barStencil = picture(kBar, "BakeStep");
    if (!barStencil) barStencil = Sprite::create();
    const Size barSize = barBack ? barBack->getContentSize() : Size();
    barStencil->setAnchorPoint(Vec2(0.0f, 0.5f));
    // With its anchor on the left edge, the stencil starts exactly one width to the left of the
    // bar, so nothing of the fill shows. The fill itself stays put; sliding the stencil to the
    // right uncovers it from the left.
    barStencil->setPosition(Vec2(-barStencil->getContentSize().width, barSize.height * 0.5f));
    ClippingNode* clip = ClippingNode::create(barStencil);
    clip->setAlphaThreshold(0.05f);
    if (Sprite* fill = Sprite::createWithSpriteFrame(barStencil->getSpriteFrame())) {
        fill->setPosition(Vec2(barSize.width * 0.5f, barSize.height * 0.5f));
        clip->addChild(fill);
    }
    // The clip gets a parent in both cases, because the stencil inside it times the baking even
    // when no bar can be shown. Without the bar's widget it goes under the step itself, hidden.
    if (barBack) {
        barBack->addChild(clip, 2);
    } else {
        log("BakeStep: no widget progress-bar2_bg in %s, the bar is not shown", kLayout);
        clip->setVisible(false);
        addChild(clip, 11);
    }
    return true;
}

void BakeStep::onEnterTransitionDidFinish() {
    if (firstEntry) showKnifeLayer();
    GameLayer::onEnterTransitionDidFinish();
}

// The saved data is cleared before AddIceStep is created, so the new step cannot be built from the
// old contents. The next scene is then set before the base handler runs.
void BakeStep::nextClick() {
    addIcePageData::clear();
    if (AddIceStep* ice = AddIceStep::create()) GameControl::getInstance()->setNextScene(MyGameScene::create(ice));
    ByBaseStep::nextClick();
}

void BakeStep::setIsrunning(bool running) { toolChooserBusy = running; }

// The first choice, recognised by ovenType being -1, builds the tray and the oven. Later choices
// keep those nodes and just swap the pictures, the switch position and the sparkle, so the tray
// and its drop callback stay as they are.
void BakeStep::touchKnifeEnd(EventSprite*, int tag, Touch*) {
    if (toolChooserBusy) return;
    hideKnifeLayer();
    if (ovenType == -1) {
        ovenType = tag;
        showPan();
        showBake();
        return;
    }
    const OvenLook& look = lookOf(tag);
    if (oven) oven->setTexture(look.picture);
    if (ovenSwitch) {
        ovenSwitch->setTexture(look.switchOn);
        ovenSwitch->setPosition(look.switchPosition);
    }
    // The sparkle is detached first even when oven 1 is chosen again, because addSparkle attaches
    // it anew and a node can have one parent at a time. Passing false for the cleanup leaves it
    // fit for reuse.
    if (tag == 1) {
        if (ovenParticle && ovenParticle->getParent()) ovenParticle->removeFromParentAndCleanup(false);
        addSparkle(false);
    } else if (ovenParticle && ovenParticle->getParent()) {
        ovenParticle->removeFromParentAndCleanup(false);
    }
    ovenType = tag;
}

// The grouped argument counts just for the call that creates the particles; an existing sparkle
// keeps the mode it was made with.
void BakeStep::addSparkle(bool grouped) {
    if (!oven) return;
    if (!ovenParticle) {
        ovenParticle = ParticleSystem::create(kSparkle);
        if (!ovenParticle) {
            log("BakeStep: no particles %s", kSparkle);
            return;
        }
        // This extra reference keeps the sparkle alive while it has no parent, which happens when
        // the player changes from oven 1 to oven 0.
        ovenParticle->retain();
        if (grouped) ovenParticle->setPositionType(ParticleSystem::PositionType::GROUPED);
    }
    const Size size = oven->getContentSize();
    ovenParticle->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    oven->addChild(ovenParticle, 100);
}

void BakeStep::showPan() {
    tray = MoveSprite::create(kTray);
    if (!tray) {
        log("BakeStep: no picture %s, there is no tray to bake", kTray);
        return;
    }
    tray->setBrintToTop(false);
    tray->setMoveType(kMoveBackOutside);
    tray->endedCallback = [this](EventSprite*, int, Touch*) { trayDropped(); };
    RWVisibleRect::setPosition(tray, 323.5f, 220.0f);
    // The home position is saved while the tray stands on it, before the entrance below starts to
    // move it.
    tray->savePosition();
    addChild(tray, 6);
    const Vec2 home = tray->getPosition();
    ActionHelper::show(tray, home, ActionHelper::kShowRight, nullptr, 1.0f, 0.8f);

    const std::string batterFormat = Flavor::getInstance()->getStringByTag(Flavor_key::pourInpanPath);
    const std::string batterPath = PathFormat::fill(batterFormat, 2);
    for (int hole = 0; hole < addCupPanData::kHoles; ++hole) {
        // Holes 0 to 2 form the front row and the rest the back row, whose spacing is narrower.
        // The front x values are 126, 300 and 474 at y 113.5; the back ones are 126, 295 and 464
        // at y 183.5.
        const bool front = hole < 3;
        const int k = front ? hole : hole - 3;
        const Vec2 at = front ? Vec2(126.0f + 174.0f * k, 113.5f) : Vec2(126.0f + 169.0f * k, 183.5f);
        const int design = addCupPanData::cupToShow(hole, "BakeStep");
        // A negative design leaves the hole empty, without cup or batter. trayBatter can therefore
        // be shorter than the number of holes, and its index is not a hole number.
        if (design < 0) continue;
        if (Sprite* cup = picture(PathFormat::fill(kTrayCup, design), "BakeStep")) {
            cup->setPosition(at);
            tray->addChild(cup);
        }
        if (Sprite* batter = picture(batterPath, "BakeStep")) {
            batter->setPosition(at);
            tray->addChild(batter);
            trayBatter.push_back(batter);
        }
    }
    tray->runAction(Sequence::create(DelayTime::create(0.4f), CallFunc::create([] {
                                         SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                     })));
}

void BakeStep::showBake() {
    const OvenLook& look = lookOf(ovenType);
    oven = picture(look.picture, "BakeStep");
    if (!oven) {
        log("BakeStep: the oven cannot be shown");
        return;
    }
    ovenSwitch = ScaleButton::create(look.switchOn);
    if (!ovenSwitch) log("BakeStep: no picture %s, the oven has no switch", look.switchOn);
    if (ovenType == 1) addSparkle(true);
    addChild(oven, 5);
    if (ovenSwitch) {
        ovenSwitch->setPosition(look.switchPosition);
        // The switch stays dead until trayDropped enables it, so baking cannot start with an empty
        // oven.
        ovenSwitch->setEnable(false);
        oven->addChild(ovenSwitch, 10);
        ovenSwitch->endedCallback = [this](EventSprite* s, int t, Touch* touch) { touchBtnEnd(s, t, touch); };
    }
    ActionHelper::show(oven, RWVisibleRect::getRealPoint(320.0f, 400.0f), ActionHelper::kShowLeft,
                       [this] {
                           // The drop counts only from now on: the rectangle is the oven where it stands.
                           if (tray) tray->setRect(worldBox(oven));
                           if (tray) ActionHelper::runMoveHideAction(finger, tray->getPosition(), oven->getPosition(), 0.8f);
                       },
                       1.0f, 0.8f);
}

// Disabling the tray prevents a second drop while it moves. The spawn lasts as long as its longer
// part, so trayIntoOven follows after 0.3 s, although the move itself ends after 0.2 s.
void BakeStep::trayDropped() {
    SoundPlayer::getInstance()->playEffect("sound/new/add.mp3");
    if (toolButton) toolButton->setVisible(false);
    finger->stopAllActions();
    finger->setVisible(false);
    if (ovenSwitch) ovenSwitch->setEnable(true);
    tray->setEnable(false);
    const Vec2 design = lookOf(ovenType).trayTarget;
    const Vec2 target = RWVisibleRect::getRealPoint(design.x, design.y);
    tray->runAction(Sequence::create(
        Spawn::create(ScaleTo::create(0.3f, 0.6f), MoveTo::create(0.2f, target)),
        CallFunc::create([this] { trayIntoOven(); })));
}

// Changes the tray's parent without a visible jump: its world position is taken while the old
// parent is still there and converted into the oven's space afterwards. The retain and release
// pair keeps the tray alive between the two parents, when no node holds it.
void BakeStep::trayIntoOven() {
    if (!oven) return;
    tray->retain();
    const Vec2 world = tray->getParent()->convertToWorldSpace(tray->getPosition());
    tray->removeFromParent();
    tray->setPosition(oven->convertToNodeSpace(world));
    oven->addChild(tray, 1);
    tray->release();

    if (ovenType == 0) {
        // Opacity 0 hides the oven's own picture while the child pictures take over: inside at
        // layer 0, tray at 1, light and front at 2. openBtnClick restores the 255.
        oven->setOpacity(0);
        Sprite* inner = picture("PNG/bake/microwave-oven_2.png", "BakeStep");
        if (inner) {
            const Size size = inner->getContentSize();
            inner->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
            inner->setPositionY(259.0f);
            oven->addChild(inner, 0);
        }
        ovenLight = picture("PNG/bake/light.png", "BakeStep");
        if (ovenLight) {
            ovenLight->setPosition(Vec2(199.0f, 260.0f));
            ovenLight->setScale(1.05f);
            oven->addChild(ovenLight, 2);
        }
        Sprite* front = picture("PNG/bake/icrowave-oven_3.png", "BakeStep");
        if (front) {
            front->setPosition(Vec2(199.0f, 260.0f));
            front->setScale(1.05f);
            oven->addChild(front, 2);
        }
        // Whatever is listed in ovenParts gets removed when the oven is switched off. ovenLight is
        // in the list as well, which is why openBtnClick must also null that pointer. blinkLight
        // is kept out of it and removed separately.
        for (Sprite* part : {ovenLight, inner, front}) {
            if (part) ovenParts.push_back(part);
        }
    } else {
        blinkLight = picture("PNG/bake/locked oven/microwave-oven2_4.png", "BakeStep");
        if (blinkLight) {
            blinkLight->setPosition(Vec2(221.0f, 155.0f));
            blinkLight->setVisible(false);
            oven->addChild(blinkLight, 2);
        }
        if (Sprite* front = picture("PNG/bake/locked oven/microwave-oven2_5.png", "BakeStep")) {
            front->setPosition(Vec2(221.0f, 155.0f));
            front->setScale(1.03f);
            oven->addChild(front, 3);
            ovenParts.push_back(front);
        }
    }

    if (ovenSwitch) {
        const Size size = ovenSwitch->getContentSize();
        finger->setPosition(convertToNodeSpace(ovenSwitch->convertToWorldSpace(Vec2(size.width * 0.5f, size.height * 0.5f))));
    }
    finger->runAction(ActionHelper::createUpDownPrompt());
    finger->setVisible(true);
}

// From here on the same switch leads to openBtnClick, but it stays disabled until stageEnd(2)
// enables it. A press during the first two stages thus has no effect.
void BakeStep::touchBtnEnd(EventSprite*, int, Touch*) {
    ovenSwitch->setEnable(false);
    ovenSwitch->endedCallback = [this](EventSprite* s, int t, Touch* touch) { openBtnClick(s, t, touch); };
    ovenSwitch->setScale(1.0f);
    finger->setVisible(false);
    // Any earlier loop is stopped before its id is overwritten, since without the id it could no
    // longer be stopped.
    SoundPlayer::getInstance()->stopEffectLoop(bakeSoundId);
    bakeSoundId = SoundPlayer::getInstance()->playEffectLoop("sound/baking.mp3");
    if (blinkLight) {
        blinkLight->runAction(RepeatForever::create(
            Sequence::create(Show::create(), DelayTime::create(0.15f), Hide::create(), DelayTime::create(0.15f))));
    }
    ovenSwitch->setTexture(lookOf(ovenType).switchOff);

    const float stage = static_cast<float>(kStageSeconds);
    const Vec2 third(barStencil->getContentSize().width / 3.0f, 0.0f);
    barStencil->runAction(Sequence::create(
        MoveBy::create(stage, third), CallFunc::create([this] { stageEnd(1); }), MoveBy::create(stage, third),
        CallFunc::create([this] { stageEnd(2); }), MoveBy::create(stage, third),
        CallFunc::create([this] { stageEnd(3); })));
}

void BakeStep::stageEnd(int stage) {
    char path[64];
    std::snprintf(path, sizeof path, "ui/bake a cake/expression_%d.png", stage);
    if (barBack) {
        if (Sprite* face = picture(path, "BakeStep")) {
            // The face sits where the uncovered part of the bar ends at this moment: for a width
            // of 300 at x 100, 200 and 300.
            face->setPosition(Vec2(stage * barStencil->getContentSize().width / 3.0f,
                                   barBack->getContentSize().height * 0.5f));
            barBack->addChild(face, 2);
            faceIcons.push_back(face);
            face->runAction(ActionHelper::createRoteAction(5.0f));
        }
    }
    SoundPlayer* sound = SoundPlayer::getInstance();
    switch (stage) {
        case 1:
            sound->playEffect("sound/dingzi.mp3");
            break;
        case 2: {
            cakeReady = true;
            if (ovenSwitch) ovenSwitch->setEnable(true);
            finger->setVisible(true);
            const std::string baked = Flavor::getInstance()->getStringByTag(Flavor_key::bakeEndCake);
            Sprite* bakedPicture = picture(baked, "BakeStep");
            for (Sprite* batter : trayBatter) {
                // Without the baked picture the raw batter stays visible, but it still rises by 8
                // and the cakes still count as ready.
                if (bakedPicture) batter->setSpriteFrame(bakedPicture->getSpriteFrame());
                batter->setPositionY(batter->getPositionY() + 8.0f);
            }
            sound->playEffect("sound/good.mp3");
            break;
        }
        default:
            // Clearing the flag and disabling the switch come before the burnt scene, so a late
            // press can no longer reach openBtnClick and turn the failure into a success.
            cakeReady = false;
            finger->setVisible(false);
            if (ovenSwitch) ovenSwitch->setEnable(false);
            if (blinkLight) {
                blinkLight->stopAllActions();
                blinkLight->setVisible(false);
            }
            bakeFaild();
            break;
    }
}

// Reached through the switch between stages 2 and 3. The success is decided by cakeReady and
// delayed by 0.5 s.
void BakeStep::openBtnClick(EventSprite*, int, Touch*) {
    SoundPlayer* sound = SoundPlayer::getInstance();
    sound->stopEffectLoop(bakeSoundId);
    bakeSoundId = -1;
    sound->playEffect("sound/close oven.mp3");
    ovenSwitch->setEnable(false);
    finger->setVisible(false);
    if (blinkLight) {
        blinkLight->removeFromParent();
        blinkLight = nullptr;
    }
    if (cakeReady) runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] { addEnd(); })));
    ovenSwitch->setTexture(lookOf(ovenType).switchOn);
    for (Sprite* part : ovenParts) part->removeFromParent();
    ovenParts.clear();
    ovenLight = nullptr;
    oven->setOpacity(255);
    // Stopping the stencil cancels the pending third stage; otherwise stageEnd(3) would burn cakes
    // that are already out of danger.
    barStencil->stopAllActions();
}

// The oven needs no null check here: this runs from the bar's sequence, which starts with a press
// of the switch, and the switch exists just when the oven does.
void BakeStep::bakeFaild() {
    SoundPlayer* sound = SoundPlayer::getInstance();
    sound->stopEffectLoop(bakeSoundId);
    bakeSoundId = -1;
    sound->playEffect("sound/bakingfaild.mp3");
    if (ovenLight) ovenLight->setVisible(false);

    const OvenLook& look = lookOf(ovenType);
    if (ParticleSystem* smoke = ParticleSystem::create("particle/smoke.plist")) {
        smoke->setPosition(look.smokePosition);
        oven->addChild(smoke, look.burntZ);
    } else {
        log("BakeStep: no particles particle/smoke.plist");
    }
    for (Sprite* batter : trayBatter) batter->setVisible(false);

    Sprite* burnt = picture(look.burnt, "BakeStep");
    if (!burnt) {
        // Without the burning scene the restart still comes, as the player expects.
        runAction(Sequence::create(DelayTime::create(5.5f), CallFunc::create([this] { restart(nullptr); })));
        return;
    }
    burnt->setPosition(look.burntPosition);
    oven->addChild(burnt, look.burntZ);

    std::vector<Sprite*> splashes;
    const Vec2 spots[3] = {Vec2(99.0f, 190.5f), Vec2(241.0f, 174.5f), Vec2(185.0f, 92.5f)};
    for (int k = 0; k < 3; ++k) {
        Sprite* splash = picture("PNG/bake/splash.png", "BakeStep");
        if (!splash) continue;
        splash->setPosition(spots[k]);
        splash->setScale(0.0f);
        burnt->addChild(splash);
        // The splashes pop up one after another at 0, 0.2 and 0.4 s, each growing for 0.8 s, so
        // the last is full size after 1.2 s.
        splash->runAction(Sequence::create(DelayTime::create(0.2f * k),
                                           EaseElasticInOut::create(ScaleTo::create(0.8f, 1.0f), 0.8f)));
        splashes.push_back(splash);
    }
    // The list is captured by value because the local one is gone when the callback runs at 3.0 s.
    // Splashes and picture then fade together for 0.5 s, and 2.0 s later the restart comes, 5.5 s
    // in total, the same as the delay used without a picture.
    burnt->runAction(Sequence::create(DelayTime::create(3.0f), CallFunc::create([splashes] {
                                          for (Sprite* splash : splashes) splash->runAction(FadeTo::create(0.5f, 0));
                                      }),
                                      FadeTo::create(0.5f, 0), DelayTime::create(2.0f),
                                      CallFunc::create([this, burnt] { restart(burnt); })));
}

void BakeStep::restart(Sprite* burnt) {
    if (burnt) burnt->removeFromParent();
    BakeStep* next = BakeStep::create();
    if (!next) {
        log("BakeStep: the oven step cannot start again");
        return;
    }
    GameControl* control = GameControl::getInstance();
    control->setNextScene(MyGameScene::create(next));
    control->change(false, false);
    // The new screen still has ovenType -1, so this call builds its tray and oven as a first
    // choice would. It must precede setIsrunning(true), which would make touchKnifeEnd return at
    // once; the busy flag then blocks further choices for 0.2 s.
    next->touchKnifeEnd(nullptr, ovenType, nullptr);
    next->setIsrunning(true);
    next->runAction(Sequence::create(DelayTime::create(0.2f), CallFunc::create([next] { next->setIsrunning(false); })));
}

void BakeStep::addEnd() {
    if (ParticleSystem* stars = ParticleSystem::create("particle/start.plist")) {
        stars->setPosition(RWVisibleRect::getCenterOfScene());
        addChild(stars, 11);
    }
    endAllStep();
    if (ParticleSystem* happy = ParticleSystem::create("particle/happy.plist")) {
        RWVisibleRect::setPosition(happy, 320.0f, -130.0f, false, true);
        addChild(happy, 20);
    }
    SoundPlayer::getInstance()->playEffect("sound/win.mp3");
}
