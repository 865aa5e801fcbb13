/*
 * Runs the mixing screen from the bowl's arrival to the choice of a tool. Once the bowl has slid
 * in, the flavour's step names are looked up in a table of callbacks and played in two halves;
 * each finished step reports to addOnceEnd, whose count starts the second half and finally opens
 * the tools. Pieces that wait for the player stand in two parallel lists, node and home position,
 * shared by the jump prompt and the touch callbacks. heldPiece tells the prompt which piece to
 * leave alone.
 */
#include "game/steps/AddStepLayer.h"

#include <stdlib.h>

#include <vector>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "engine/ui/LayoutReader.h"
#include "framework/ActionHelper.h"
#include "framework/InitBgImage.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/data/Flavor.h"
#include "game/data/Flavor_key.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/AddPanStep.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/ScaleButton.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

AddStepLayer* AddStepLayer::create() { return createInit<AddStepLayer>(); }

AddStepLayer::AddStepLayer() {
    // The keys must match, letter for letter, the names the flavour lists under addStep, because
    // startAdd finds a sub-step by that text.
    stepTable = {
        {"showFlour", [this] { showFlour(); }},   {"showWater", [this] { showWater(); }},
        {"showVanilla", [this] { showVanilla(); }}, {"showJuice", [this] { showJuice(); }},
        {"showPowder", [this] { showPowder(); }}, {"showButter", [this] { showButter(); }},
        {"showEggs", [this] { showEggs(); }},     {"showSugar", [this] { showSugar(); }},
    };
    stepOrder = Flavor::getInstance()->getStringsByTag(Flavor_key::addStep);
    uiRoot = ui::LayoutReader::widgetFromJsonFile("trellisUi/make.json");
    if (uiRoot) {
        addChild(uiRoot, 3);
        if (ui::Widget* tip = ui::Helper::seekWidgetByName(uiRoot, "make_tips1")) tip->setVisible(false);
    } else {
        log("AddStepLayer: no layout trellisUi/make.json");
    }
    mainCharacterPos -= Vec2(50.0f, 0.0f);
}

AddStepLayer::~AddStepLayer() {
    // These four carry references the layer took itself, by retain or assignRetained, so each
    // needs its own release; nodes added as children do not.
    if (stirAnimation) stirAnimation->release();
    if (jumpPrompt) jumpPrompt->release();
    if (stirSequence) stirSequence->release();
    if (heldPiece) heldPiece->release();
    if (SoundPlayer::hasInstance()) SoundPlayer::getInstance()->stopEffectLoop(stirLoopId);
}

bool AddStepLayer::init() {
    if (!GameLayer::init()) return false;
    if (!initBgSprite("PNG/Cake production/background.jpg")) return false;
    Texture2D* tableTexture = InitBgImage::getInstance()->crateBgTexNoCache("PNG/Cake production/table.png");
    if (!tableTexture) {
        log("AddStepLayer: no picture PNG/Cake production/table.png");
        return false;
    }
    Sprite* table = Sprite::createWithTexture(tableTexture);
    table->setAnchorPoint(Vec2(0.5f, 0.0f));
    table->setPosition(background->getPosition() - Vec2(0.0f, background->getContentSize().height * 0.5f));
    addChild(table, 3);
    // The layout shares the table's z-order; brought back in front so that the table never covers next and back.
    if (uiRoot) reorderChild(uiRoot, 3);
    // Stays out of sight until finishIngredients shows it.
    if (toolButton) toolButton->setVisible(false);

    jumpPromptTag = kJumpPromptTag;
    // One round of the prompt: 2 s of rest, two hops of 30 points that end where they began, then
    // runPromot, which draws the next piece. That last step keeps the prompt going without a
    // timer.
    jumpPrompt = Sequence::create(DelayTime::create(2.0f), JumpBy::create(0.8f, Vec2(0.0f, 0.0f), 30.0f, 2),
                                  CallFunc::create([this] { runPromot(); }));
    jumpPrompt->setTag(jumpPromptTag);
    jumpPrompt->retain();
    return true;
}

void AddStepLayer::onEnterTransitionDidFinish() {
    const bool first = firstEntry;
    // Coming back to the screen must not build a second bowl or start the ingredients again.
    if (first) showBowl();
    GameLayer::onEnterTransitionDidFinish();
    EventDispatcher* input = Director::getInstance()->getEventDispatcher();
    input->setAccelerometerEnabled(true);
    input->setAccelerometerInterval(0.1);
}

void AddStepLayer::onExitTransitionDidStart() {
    Director::getInstance()->getEventDispatcher()->setAccelerometerEnabled(false);
    SoundPlayer::getInstance()->stopEffectLoop(stirLoopId);
    stirLoopId = -1;
    GameLayer::onExitTransitionDidStart();
}

void AddStepLayer::showBowl() {
    bowl = Sprite::create("PNG/Cake production/bowl/basin1_1.png");
    bowlFront = Sprite::create("PNG/Cake production/bowl/basin1.png");
    // Made before the null check because the fallback needs it: finishIngredients ends in
    // resetBlend, which puts the batter into this layer. Its z of 6 lies between the bowl's 5 and
    // the front's 10, so its contents appear inside the bowl.
    contentLayer = Layer::create();
    addChild(contentLayer, 6);
    if (!bowl || !bowlFront) {
        // Without its bowl the screen cannot run its sub-steps: offer the tools at once.
        log("AddStepLayer: no bowl picture; the ingredients are skipped");
        finishIngredients();
        return;
    }
    RWVisibleRect::setPosition(bowl, 320.0f, 387.0f + offsetY);
    addChild(bowl, 5);
    bowlFront->setPosition(bowl->getPosition());
    addChild(bowlFront, 10);
    bowl->runAction(Sequence::create(DelayTime::create(0.3f), CallFunc::create([] {
                                         SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                                     })));
    ActionHelper::show(
        bowl, bowl->getPosition(), ActionHelper::kShowLeft,
        [this] {
            // Measured on arrival, since during the slide the box would be elsewhere, and before
            // showFirstAdd, since the sub-steps aim their pieces at dropTarget. The target is the
            // bowl's box moved up by 100 points, its size unchanged.
            Rect box = bowl->getBoundingBox();
            box.origin += Vec2(0.0f, 100.0f);
            dropTarget = box;
            bowlPosition = bowl->getPosition();
            showFirstAdd();
        },
        1.0f, 0.8f);
    ActionHelper::show(bowlFront, bowlFront->getPosition(), ActionHelper::kShowLeft, nullptr, 1.0f, 0.8f);
}

void AddStepLayer::showFirstAdd() {
    const int n = static_cast<int>(stepOrder.size());
    // With fewer than two names the first half would be empty and nothing would ever start.
    const int h = n / 2 > 0 ? n / 2 : n;
    if (n == 0) {
        log("AddStepLayer: the flavour names no ingredients");
        finishIngredients();
        return;
    }
    // With five names h is 2, so steps 0 and 1 start now and steps 2 to 4 wait for addOnceEnd.
    // With one name h is 1 and that step starts here.
    for (int i = 0; i < h; ++i) startAdd(i);
}

// `i` must be a valid index of stepOrder. It is the index in the whole list, so the second half
// starts with a pause: of five steps, 2, 3 and 4 begin 0.52, 0.78 and 1.04 s after the call.
void AddStepLayer::startAdd(int i) {
    const std::string& name = stepOrder[static_cast<size_t>(i)];
    auto found = stepTable.find(name);
    if (found == stepTable.end()) {
        // Counted as done, so that the sequence still reaches the tools.
        log("AddStepLayer: unknown ingredient step %s; skipped", name.c_str());
        // Reported from an action, not by a direct call, so that addOnceEnd does not run inside
        // the loop that is still starting steps.
        runAction(CallFunc::create([this] { addOnceEnd(); }));
        return;
    }
    std::function<void()> subStep = found->second;
    runAction(Sequence::create(DelayTime::create(static_cast<float>(i) * kStepGap), CallFunc::create(subStep),
                               DelayTime::create(0.12f), CallFunc::create([] {
                                   SoundPlayer::getInstance()->playEffect("sound/swish.mp3");
                               })));
}

// Each sub-step must report exactly once: both thresholds are tested for equality, and an extra
// report would start the second half or open the tools too early. With n = 5 the second report
// starts steps 2 to 4 and the fifth finishes. With n = 1, h is 0 and the first report finishes.
void AddStepLayer::addOnceEnd() {
    ++addedCount;
    const int n = static_cast<int>(stepOrder.size());
    const int h = n / 2;
    if (h > 0 && addedCount == h) {
        for (int i = h; i < n; ++i) startAdd(i);
    }
    if (addedCount == n) finishIngredients();
}

// contentLayer has to be emptied before resetBlend, which fills it with the unstirred batter.
// batterLayers is still empty at this point, so resetBlend shows no burst and adds no delay.
void AddStepLayer::finishIngredients() {
    if (contentLayer) contentLayer->removeAllChildren();
    sugarInBowl = nullptr;
    if (toolButton) toolButton->setVisible(true);
    showKnifeLayer();
    resetBlend();
}

void AddStepLayer::showText(const std::string& name) {
    if (!uiRoot) return;
    ui::Widget* tip = ui::Helper::seekWidgetByName(uiRoot, name);
    if (!tip || tip->isVisible()) return;
    for (const char* other : {"make_tips1", "make_tips2"}) {
        if (ui::Widget* w = ui::Helper::seekWidgetByName(uiRoot, other)) w->setVisible(false);
    }
    ActionHelper::show(
        tip, tip->getPosition(), ActionHelper::kShowRight,
        [tip] {
            // Carries a tip standing at the centre just past the left edge: with a centre x of 320
            // and a width of 200 it moves by -420, from 320 to -100.
            const float away = -RWVisibleRect::getCenterOfScene().x - tip->getContentSize().width * 0.5f;
            tip->runAction(Sequence::create(DelayTime::create(0.8f),
                                            EaseExponentialIn::create(MoveBy::create(0.8f, Vec2(away, 0.0f)))));
        },
        1.0f, 0.8f);
    tip->setVisible(true);
}

bool AddStepLayer::isHeld(Node* item) const {
    // A piece disabled during its drag has lost its touch (the platform drops it).
    if (!heldPiece || !heldPiece->isEnable()) return false;
    // Climbs through the parents, so a container in the waiting list counts as held while the
    // finger has a piece inside it.
    for (Node* n = heldPiece; n; n = n->getParent()) {
        if (n == item) return true;
    }
    return false;
}

bool AddStepLayer::isInUse(Node* item) const {
    if (isHeld(item)) return true;
    // A waiting piece that refuses touches is pouring (the sugar spoon) and goes its own way.
    auto* sprite = dynamic_cast<EventSprite*>(item);
    return sprite && !sprite->isEnable();
}

void AddStepLayer::resetWaiting() {
    for (size_t i = 0; i < waitingItems.size(); ++i) {
        Node* piece = waitingItems.at(i);
        if (isInUse(piece)) continue;
        piece->stopActionByTag(jumpPromptTag);
        // waitingHomes[i] belongs to waitingItems.at(i). Scale and rotation are restored too,
        // because a drag or jump may have been cut off halfway.
        piece->setPosition(waitingHomes[i]);
        piece->setScale(1.0f);
        piece->setRotation(0.0f);
    }
}

void AddStepLayer::runPromot() {
    if (!jumpPrompt) return;
    resetWaiting();
    // The draw is among the free pieces only: one landing on a piece under a
    // finger or pouring would leave the screen silent until the next event.
    // With nothing in use this is the whole waiting list, in its order.
    std::vector<Node*> free;
    for (Node* piece : waitingItems) {
        if (!isInUse(piece)) free.push_back(piece);
    }
    // The chain of prompts ends here until runPromot is called again, for example through
    // restartPromptSoon. The check also keeps the modulus below from being zero.
    if (free.empty()) return;
    Node* chosen = free[static_cast<size_t>(lrand48() % static_cast<long>(free.size()))];
    chosen->runAction(jumpPrompt->clone());
}

void AddStepLayer::stopPromot() { resetWaiting(); }

bool AddStepLayer::touchThingBegin(EventSprite* sender, int, Touch*) {
    // A restart left by an earlier release would move the piece under this finger.
    stopAllActionsByTag(kPromptRestartTag);
    // Every piece, the touched one too, stops jumping and stands at home before the drag starts.
    assignRetained(heldPiece, static_cast<EventSprite*>(nullptr));
    stopPromot();
    // Set only after the reset: had it been set before, isInUse would have made resetWaiting skip
    // this very piece.
    assignRetained(heldPiece, sender);
    return true;
}

void AddStepLayer::touchThingCancle(EventSprite* sender, int, Touch*) {
    letGo(sender);
    restartPromptSoon();
}

void AddStepLayer::letGo(EventSprite* piece) {
    // Another piece may have been taken since; its hold must survive the late release of this one.
    if (piece == heldPiece) assignRetained(heldPiece, static_cast<EventSprite*>(nullptr));
}

void AddStepLayer::restartPromptSoon() {
    Action* restart = Sequence::create(DelayTime::create(0.2f), CallFunc::create([this] { runPromot(); }));
    restart->setTag(kPromptRestartTag);
    runAction(restart);
}

void AddStepLayer::joinWaiting(Node* item) {
    waitingItems.pushBack(item);
    // The home is wherever the item stands now, so call this once it has come to rest.
    waitingHomes.push_back(item->getPosition());
}

void AddStepLayer::leaveWaiting(Node* item) {
    for (size_t i = 0; i < waitingItems.size(); ++i) {
        if (waitingItems.at(i) != item) continue;
        item->stopActionByTag(jumpPromptTag);
        // Both lists lose the same index, or every later piece would be sent to its neighbour's
        // home.
        waitingHomes.erase(waitingHomes.begin() + static_cast<long>(i));
        waitingItems.erase(i);
        return;
    }
}

void AddStepLayer::addEndPartile(const Vec2& point) {
    ParticleSystem* particles = ParticleSystem::create("particle/addEndParticle.plist");
    if (!particles) return;
    particles->setAutoRemoveOnFinish(true);
    particles->setPosition(point);
    addChild(particles, 10);
}

void AddStepLayer::endAllStep() { celebrateFromTheRight(); }

void AddStepLayer::nextClick() {
    // Built before anything is handed over, so a failure leaves the current screen untouched.
    AddPanStep* pan = AddPanStep::create();
    if (!pan) {
        log("AddStepLayer: the paper-cup screen could not be made; staying");
        return;
    }
    GameControl::getInstance()->setNextScene(MyGameScene::create(pan));
    ByBaseStep::nextClick();
}
