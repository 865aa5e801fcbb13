// The stirring of the mixing screen: the tool choice, the progress bar, the
// hand impeller and the electric blender, the three stages and the burst.
#include "engine/actions/Actions.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "framework/ActionHelper.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "framework/TrellisHelper.h"
#include "game/data/BlendToolData.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/data/PathFormat.h"
#include "game/steps/AddStepLayer.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/ScaleButton.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const std::string kStir = "PNG/Cake production/stir/";
constexpr float kStencilStart = -159.0f;
// Three steps carry the stencil from -159 to -159 + 3 × 159.66667 = 320, the x of the bar, where
// it covers the fill completely.
constexpr float kStageStep = 159.66667f;
constexpr float kBatterRise = 40.0f;

// Returns null after logging when the picture cannot be loaded, so callers have to check the
// result.
Sprite* pictureNoCache(const std::string& path) {
    Sprite* sprite = TrellisHelper::spriteCreateWithNoCache(path);
    if (!sprite) log("AddStepLayer: no picture %s", path.c_str());
    return sprite;
}

// The middle in the node's own coordinates, as convertToWorldSpace expects it: a node of 80 by 60
// gives (40, 30).
Vec2 centreOf(const Node* node) {
    const Size& s = node->getContentSize();
    return Vec2(s.width * 0.5f, s.height * 0.5f);
}

}  // namespace

void AddStepLayer::touchKnifeEnd(EventSprite*, int tag, Touch*) {
    if (toolChooserBusy) return;
    hideKnifeLayer();
    // Forgotten, so that the closing chooser does not bring it back: one tool per screen.
    if (toolButton) toolButton->setVisible(false);
    toolButton = nullptr;
    // The progress bar and the tool are built for the first choice only. chosenTool is set before
    // showBlend, which branches on it.
    if (chosenTool == kNoTool) {
        chosenTool = tag;
        BlendToolData::toolIndex = tag;
        showProgress();
        showBlend();
        showText("make_tips2");
    }
    chosenTool = tag;
}

// The fill stands still and the stencil slides over it from the left, so the visible part is where
// the two overlap. The stencil is also the clock of the stirring: blendAction runs the whole
// sequence on it, and pausing this node pauses everything.
void AddStepLayer::showProgress() {
    Sprite* back = Sprite::create("ui/make/progress-bar1_bg.png");
    const Vec2 barPoint = RWVisibleRect::getRealPoint(320.0f, 800.0f);
    if (back) {
        back->setPosition(barPoint);
        addChild(back, 2);
    }
    const std::string fillPath = "ui/make/progress-bar1.png";
    progressStencil = Sprite::create(fillPath);
    if (!progressStencil) {
        // The stirring is timed on the stencil: keep an empty one so that it still runs.
        log("AddStepLayer: no picture %s", fillPath.c_str());
        progressStencil = Sprite::create();
    }
    RWVisibleRect::setPosition(progressStencil, kStencilStart, 800.0f);
    ClippingNode* clip = ClippingNode::create(progressStencil);
    // Lets the fill through only where the stencil picture is not almost transparent, so the bar
    // keeps the outline of its picture.
    clip->setAlphaThreshold(0.05f);
    Sprite* fill = Sprite::createWithSpriteFrame(progressStencil->getSpriteFrame());
    fill->setPosition(back ? back->getPosition() : barPoint);
    clip->addChild(fill);
    addChild(clip, 2);
}

// Prepares the impeller and its spin, which both tools share, then builds one tool. Tool 0 is a
// draggable body that starts outside the bowl; for any other value the bowl changes its picture,
// moves aside and gets a fixed blender with a button.
void AddStepLayer::showBlend() {
    impeller = pictureNoCache(kStir + "1/impeller1_1.png");
    if (stirAnimation) stirAnimation->release();
    stirAnimation = nullptr;
    Vector<SpriteFrame*> frames;
    for (int k = 1; k <= 3; ++k) {
        // A missing frame is left out and the loop gets shorter; with all three a turn takes 0.15
        // s. With none, stirAnimation stays null and the stirring runs without a spin.
        if (Sprite* s = pictureNoCache(PathFormat::fill(kStir + "1/impeller1_%d.png", k))) frames.pushBack(s->getSpriteFrame());
    }
    if (!frames.empty()) {
        Animation* spin = Animation::createWithSpriteFrames(frames, 0.05f);
        spin->setRestoreOriginalFrame(true);
        stirAnimation = RepeatForever::create(Animate::create(spin));
        stirAnimation->retain();
    }
    runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([] {
                                   SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                               })));

    if (chosenTool == 0) {
        handTool = MoveSprite::createWithNoCache(kStir + "1/blender1_1.png");
        if (!handTool) {
            log("AddStepLayer: no picture %s1/blender1_1.png", kStir.c_str());
            return;
        }
        handTool->setRotation(30.0f);
        handTool->setMoveType(kMoveBackOutside);
        Rect limit = dropTarget;
        // Narrows the drop area on both sides and raises it. A dropTarget of 300 by 200 at (170,
        // 300) becomes 170 by 170 at (230, 340): 60 points less on the left, 70 on the right, 40
        // at the bottom, and 10 more at the top.
        limit.origin += Vec2(60.0f, 40.0f);
        limit.size.width -= 130.0f;
        limit.size.height -= 30.0f;
        handTool->setRect(limit);
        handTool->setTargetAnPoint(Vec2(0.27038628f, -0.25906736f));
        handTool->setBrintToTop(false);
        handTool->setSwallowTouches(true);
        addChild(handTool, 12);
        if (impeller) {
            impeller->setPosition(Vec2(66.0f, -71.0f));
            handTool->addChild(impeller);
        }
        handTool->movedCallback = [this](EventSprite* s, int, Touch*) { handToolMoved(static_cast<MoveSprite*>(s)); };
        handTool->endedCallback = [this](EventSprite* s, int, Touch*) { handToolReleased(static_cast<MoveSprite*>(s)); };
        // A cancelled touch counts as a release, so the tool is not left hanging where the drag
        // broke off.
        handTool->cancelCallback = handTool->endedCallback;
        MoveSprite* tool = handTool;
        // The position is saved when the slide has ended, so that the saved place is the resting
        // place and not a point along the way.
        ActionHelper::show(tool, RWVisibleRect::getRealPoint(468.5f, 510.0f), ActionHelper::kShowRight,
                           [tool] { tool->savePosition(); }, 0.8f, 0.8f);
        return;
    }

    if (bowl) {
        // Only the picture is exchanged; the node stays, and showStage later takes its stencil
        // from this new frame.
        if (Sprite* s = Sprite::create("PNG/Cake production/bowl/basin2_1.png")) bowl->setSpriteFrame(s->getSpriteFrame());
    }
    if (bowlFront) {
        if (Sprite* s = Sprite::create("PNG/Cake production/bowl/basin2.png")) bowlFront->setSpriteFrame(s->getSpriteFrame());
    }
    // The batter already in contentLayer has to travel with the bowl. The blender is added after
    // this loop and is therefore not shifted.
    for (Node* child : contentLayer->getChildren()) child->runAction(MoveBy::create(0.2f, Vec2(70.0f, 0.0f)));
    if (bowl) bowl->runAction(MoveBy::create(0.2f, Vec2(70.0f, 0.0f)));
    if (bowlFront) bowlFront->runAction(MoveBy::create(0.2f, Vec2(70.0f, 0.0f)));
    // Changed at once although the bowl needs 0.2 s, so that batter placed later lines up with the
    // bowl's final position.
    bowlPosition += Vec2(70.0f, 0.0f);

    Sprite* body = pictureNoCache(kStir + "2/blender2.png");
    if (!body) return;
    const float h = body->getContentSize().height;
    onButton = ScaleButton::create(kStir + "2/on.png");
    if (onButton) {
        // Subtracting from h turns a distance from the top edge into a y counted from the bottom:
        // with h = 600 the button sits at y = 247.
        onButton->setPosition(Vec2(109.0f, h - 353.0f));
        onButton->setSwallowTouches(true);
        onButton->beganCallback = [this](EventSprite* s, int t, Touch* touch) { return touchBtn(s, t, touch); };
        onButton->endedCallback = [this](EventSprite* s, int t, Touch* touch) { touchCacleBtn(s, t, touch); };
        onButton->cancelCallback = onButton->endedCallback;
        body->addChild(onButton);
    }
    if (impeller) {
        impeller->setPosition(Vec2(274.5f, h - 267.0f));
        body->addChild(impeller);
    }
    // With z 1 the blender stands in front of the lower batter at 0 and behind the upper batter at
    // 3 or 5, so it looks dipped in.
    contentLayer->addChild(body, 1);
    ActionHelper::show(
        body, RWVisibleRect::getRealPoint(298.0f, 471.5f + offsetY), ActionHelper::kShowLeft,
        [this] {
            if (!onButton) return;
            fingerHint = Sprite::create("ui/public/finger.png");
            if (!fingerHint) return;
            fingerHint->setAnchorPoint(Vec2(0.0f, 0.0f));
            // Worked out after the slide, when the button has reached its final place. The point
            // goes from button space through world space into this layer's space, since the hint
            // is a child of the layer.
            fingerHint->setPosition(convertToNodeSpace(onButton->convertToWorldSpace(centreOf(onButton))));
            addChild(fingerHint, 15);
            fingerHint->runAction(ActionHelper::createUpDownPrompt());
        },
        0.8f, 0.8f);
}

void AddStepLayer::handToolMoved(MoveSprite* tool) {
    // True while the tool still has its resting tilt of 30 degrees, so the straightening starts at
    // the beginning of a drag and not on each move. stopAllActions keeps two turns of -30 from
    // adding up if a second move arrives before the first turn has passed 29.5.
    if (tool->getRotation() >= 29.5f) {
        tool->stopAllActions();
        tool->runAction(RotateBy::create(0.1f, -30.0f));
        runStirAnimation();
    }
    if (!tool->isInLimitRect()) return;
    // The drop: the tool goes into the bowl and stirs while this finger moves it.
    tool->setPosition(bowlPosition + Vec2(0.0f, 150.0f));
    // The parent's reference goes away with removeFromParent; this one keeps the tool alive until
    // contentLayer has taken it.
    tool->retain();
    tool->removeFromParent();
    contentLayer->addChild(tool, 1);
    tool->release();
    // An absolute angle, because the first turn may be unfinished: a tool still at 12 degrees also
    // ends at 0.
    tool->runAction(RotateTo::create(0.1f, 0.0f));
    runStirAnimation();
    tool->setMoveType(kMoveKeepInside);
    // From here on moving means stirring, and letting go pauses the progress instead of sending
    // the tool back. The drop itself does not start the progress; the next move does.
    tool->movedCallback = [this](EventSprite* s, int t, Touch* touch) { touchMoveBtn(s, t, touch); };
    tool->endedCallback = [this](EventSprite* s, int t, Touch* touch) { touchCacleBtn(s, t, touch); };
    tool->cancelCallback = tool->endedCallback;
}

// Handles a release before the tool has reached the bowl. Running actions are stopped first, or an
// unfinished turn would go on changing the angle; the 30 degrees make handToolMoved start over on
// the next drag.
void AddStepLayer::handToolReleased(MoveSprite* tool) {
    tool->stopAllActions();
    tool->setRotation(30.0f);
    tool->moveBack();
    if (impeller) impeller->stopAllActions();
}

void AddStepLayer::runStirAnimation() {
    if (!impeller || !stirAnimation) return;
    // Never the same instance twice: a fresh copy after the old one has stopped.
    impeller->stopAllActions();
    impeller->runAction(stirAnimation->clone());
}

bool AddStepLayer::touchBtn(EventSprite*, int, Touch*) {
    startStirring();
    return true;
}

void AddStepLayer::touchMoveBtn(EventSprite*, int, Touch*) { startStirring(); }

// Called on every move of the hand tool, so the flag has to stop repeats: each further pass would
// start another sound loop and overwrite the id needed to stop the earlier one.
void AddStepLayer::startStirring() {
    if (isStirringNow) return;
    isStirringNow = true;
    runStirAnimation();
    blendAction(0.0f);
    if (fingerHint) fingerHint->setVisible(false);
    stirLoopId = SoundPlayer::getInstance()->playEffectLoop("sound/stir.mp3");
}

// Pauses the stencil node and leaves the sequence in place, so progress is kept: letting go 0.5 s
// into a stage leaves 0.7 s of it for the next touch. resetBlend calls this with null arguments,
// which is fine because none is read.
void AddStepLayer::touchCacleBtn(EventSprite*, int, Touch*) {
    if (stirSequence && progressStencil) getActionManager()->pauseTarget(progressStencil);
    if (impeller) impeller->stopAllActions();
    isStirringNow = false;
    if (fingerHint) fingerHint->setVisible(true);
    SoundPlayer::getInstance()->stopEffectLoop(stirLoopId);
    stirLoopId = -1;
}

// The sequence is built once per batter and afterwards only resumed. Counted in stirring time, the
// stages appear at 1.2, 2.4 and 3.6 s, stirEnd follows the third directly, and resetBlend comes at
// 6.0 s.
void AddStepLayer::blendAction(float) {
    if (!progressStencil) return;
    getActionManager()->resumeTarget(progressStencil);
    if (stirSequence) return;
    auto stage = [this](int k) { return CallFunc::create([this, k] { showStage(k); }); };
    // A function rather than one shared action, because each place in the sequence needs an
    // instance of its own.
    auto move = [] { return MoveBy::create(kStageSeconds, Vec2(kStageStep, 0.0f)); };
    stirSequence = Sequence::create(move(), stage(1), move(), stage(2), move(), stage(3),
                                    CallFunc::create([this] { stirEnd(); }), DelayTime::create(kBurstSeconds),
                                    CallFunc::create([this] { resetBlend(); }));
    stirSequence->retain();
    progressStencil->runAction(stirSequence);
}

// batterLayers holds plain pointers to nodes owned by their parent, so removing the nodes and
// emptying the list belong together.
void AddStepLayer::clearBatter() {
    for (Node* layer : batterLayers) layer->removeFromParent();
    batterLayers.clear();
}

// Replaces the batter with picture `k`, 1 to 3, of the flavour's lower and upper series. The upper
// layer's z of 5 keeps it in front of the tool.
void AddStepLayer::showStage(int k) {
    clearBatter();
    Flavor* flavor = Flavor::getInstance();
    const std::pair<std::string, int> layers[2] = {{flavor->getStringByTag(Flavor_key::down_flavor), 0},
                                                  {flavor->getStringByTag(Flavor_key::on_flavor), 5}};
    for (const auto& [format, z] : layers) {
        ClippingNode* clip = ClippingNode::create();
        clip->setAlphaThreshold(0.05f);
        if (bowl) {
            // The batter is clipped to the bowl's own shape.
            Sprite* stencil = Sprite::createWithSpriteFrame(bowl->getSpriteFrame());
            stencil->setPosition(bowl->getPosition());
            clip->setStencil(stencil);
        }
        if (Sprite* batter = pictureNoCache(PathFormat::fill(format, k))) {
            batter->setPosition(bowlPosition + Vec2(0.0f, kBatterRise));
            clip->addChild(batter);
        }
        contentLayer->addChild(clip, z);
        // Recorded even if the picture is missing, so resetBlend still sees that there was batter
        // and plays the burst.
        batterLayers.push_back(clip);
    }
}

void AddStepLayer::stirEnd() {
    if (fingerHint) fingerHint->removeFromParent();
    // startStirring and touchCacleBtn test this pointer, and both can still be called after the
    // celebration.
    fingerHint = nullptr;
    endAllStep();
}

void AddStepLayer::showUnstirred() {
    Flavor* flavor = Flavor::getInstance();
    const std::pair<std::string, int> layers[4] = {{kStir + "Under the/Stir before.png", 0},
                                                  {kStir + "on/Stir before.png", 3},
                                                  {flavor->getStringByTag(Flavor_key::down_butter), 0},
                                                  {flavor->getStringByTag(Flavor_key::on_butter), 3}};
    // Entries with equal z are drawn in the order of the list, so the flavour's butter lies over
    // the plain picture.
    for (const auto& [path, z] : layers) {
        Sprite* picture = pictureNoCache(path);
        if (!picture) continue;
        picture->setPosition(bowlPosition + Vec2(0.0f, kBatterRise));
        contentLayer->addChild(picture, z);
        batterLayers.push_back(picture);
    }
}

// Serves two moments, told apart by batterLayers: empty after the last ingredient, filled when the
// stirring sequence reaches its last step. Input is off from here until the unstirred batter is
// back, so no touch can start a sequence in between.
void AddStepLayer::resetBlend() {
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    if (nextButton) nextButton->setVisible(false);
    input->setEnabled(false);
    if (progressStencil) progressStencil->setPosition(RWVisibleRect::getRealPoint(kStencilStart, 800.0f));
    if (stirSequence) stirSequence->release();
    // With the pointer null, the next blendAction builds a new sequence from the start position
    // set above.
    stirSequence = nullptr;
    float delay = 0.0f;
    if (!batterLayers.empty()) {
        if (ParticleSystem* burst = ParticleSystem::create("particle/boneParticle.plist")) {
            const std::string picture = Flavor::getInstance()->getStringByTag(Flavor_key::boneParticle);
            // If the flavour's picture cannot be loaded, the burst keeps the texture it was
            // created with.
            if (Texture2D* texture = TextureCache::getInstance()->addImage(picture)) burst->setTexture(texture);
            burst->setAutoRemoveOnFinish(true);
            burst->setPosition(bowlPosition + Vec2(0.0f, kBatterRise));
            addChild(burst, 20);
        }
        delay = 0.7f;
        // Ends the sound and the spin and clears isStirringNow, without which startStirring would
        // refuse to begin again.
        touchCacleBtn(nullptr, 0, nullptr);
    }
    clearBatter();
    // Nothing may stop this action early, since it is what turns input back on. After a burst it
    // waits 0.7 s, leaving the particles some time before the new batter appears.
    runAction(Sequence::create(DelayTime::create(delay), CallFunc::create([this, input] {
                                   showUnstirred();
                                   input->setEnabled(true);
                               })));
    for (int i = 1; i <= 2; ++i) {
        if (characters[i]) characters[i]->setVisible(false);
    }
}
