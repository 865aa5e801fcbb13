/*
 * Gives a step screen its three characters, its tool chooser and its ending. init places the main
 * character, hides the two helpers and adds the tool button; that button opens the chooser and a
 * tool closes it, with toolChooserBusy holding off both while either animation runs. At the end of
 * a step, celebrate brings the helpers in and letThePlayerGoOn turns input on and shows the next
 * button. A derived screen must have its layout in uiRoot before this init runs, or the next
 * button is neither hidden nor animated here.
 */
#include "game/screens/GameLayer.h"

#include <stdlib.h>

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Helper.h"
#include "framework/ActionHelper.h"
#include "framework/AppManager.h"
#include "framework/EventLayer.h"
#include "framework/RWVisibleRect.h"
#include "framework/SoundPlayer.h"
#include "game/widgets/KZ_Model.h"
#include "game/widgets/ScaleButton.h"

using namespace engine;
using namespaceRW::RWVisibleRect;

namespace {

const char* const kToolButtonBg = "ui/make/icon_blender_bg.png";
const char* const kToolParticle = "particle/knifeParticl.plist";
const char* const kNextButtonName = "public_btn_next";

constexpr float kChooserSeconds = 0.5f;
constexpr uint8_t kChooserOpacity = 125;
constexpr float kToolOffsetX = 140.0f;

/// A picture at the centre of `parent` with the tools' endless shake.
void addShakingIcon(Node* parent, const std::string& path) {
    Sprite* icon = Sprite::create(path);
    if (!icon) return;
    // The middle in the parent's own unscaled coordinates, so the icon stays centred and shrinks
    // or grows with the parent when that is scaled later.
    const Size& size = parent->getContentSize();
    icon->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    icon->runAction(ActionHelper::createRotePrompt());
    parent->addChild(icon);
}

void addSparkle(Node* parent) {
    ParticleSystem* sparkle = ParticleSystem::create(kToolParticle);
    if (!sparkle) return;
    const Size& size = parent->getContentSize();
    sparkle->setPosition(Vec2(size.width * 0.5f, size.height * 0.5f));
    parent->addChild(sparkle);
}

}  // namespace

GameLayer::GameLayer() : mainCharacterPos(RWVisibleRect::getRealPoint(317.0f, 512.0f)) {}

GameLayer::~GameLayer() {
    if (toolChooser) toolChooser->release();
}

bool GameLayer::init() {
    if (!ByBaseStep::init()) return false;

    for (int i = 0; i < 3; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "NewAnimation%d", i + 1);
        KZ_Model* character = KZ_Model::createModel(name);
        characters[i] = character;
        // An armature that is not registered leaves the screen without that character.
        if (!character) continue;

        character->wearHeadPicture(i + 1);
        if (i == 0) {
            addChild(character, 2);
            character->setScale(-0.76f, 0.76f);
            character->setPosition(mainCharacterPos);
            character->getAnimation()->play(KZ_Model_action::default_ac);
        } else {
            addChild(character, 1);
            character->setScale(0.6f);
            character->setVisible(false);
            character->setEnable(false);
        }
    }

    // A screen whose toolChooserBusy is already true at this point gets no tool button, and
    // showKnifeLayer returns at once for it as well.
    if (!toolChooserBusy) buildToolButton();

    if (uiRoot) {
        nextButton = ui::Helper::seekWidgetByName(uiRoot, kNextButtonName);
        if (nextButton) {
            nextButton->setVisible(false);
            // The zero displacement makes the button hop on the spot: a pause of 2 s, then two
            // hops 20 high within 0.8 s, a cycle of 2.8 s. The action is started here although the
            // button is still hidden.
            nextButton->runAction(RepeatForever::create(
                Sequence::create(DelayTime::create(2.0f), JumpBy::create(0.8f, Vec2(0.0f, 0.0f), 20.0f, 2))));
        }
    }
    return true;
}

void GameLayer::buildToolButton() {
    toolButton = ScaleButton::create(kToolButtonBg);
    if (!toolButton) return;
    addShakingIcon(toolButton, toolIconA);
    RWVisibleRect::setPosition(toolButton, 573.0f, 786.0f, true, false, false, true);
    toolButton->setSwallowTouches(true);
    addSparkle(toolButton);
    toolButton->setScale(0.45f);
    toolButton->setTouchScale(0.5f);
    toolButton->setOrnScale(0.45f);
    addChild(toolButton, 20);
    toolButton->endedCallback = [this](EventSprite*, int, Touch*) { showKnifeLayer(); };
}

// Runs on the first showKnifeLayer that finds no chooser. Later openings use the same layer again,
// since hideKnifeLayer only makes it invisible.
void GameLayer::buildToolChooser() {
    toolChooser = EventLayer::create();
    if (!toolChooser) return;
    toolChooser->setContentSize(Director::getInstance()->getVisibleSize());
    // A reference of our own, so that the pointer stays valid even if the layer is taken out of
    // the tree. The destructor releases it.
    toolChooser->retain();
    // With this off, the position is that of the anchor point and not of the lower left corner,
    // which the move to the scene's centre in showKnifeLayer counts on.
    toolChooser->setIgnoreAnchorPointForPosition(false);
    toolChooser->setOpacity(0);
    const Size size = toolChooser->getContentSize();
    auto onTool = [this](EventSprite* sender, int tag, Touch* touch) { touchKnifeEnd(sender, tag, touch); };

    if (ScaleButton* first = ScaleButton::create(toolIconB)) {
        // The two tools stand 140 to either side of the middle: at x 180 and 460 when the visible
        // width is 640.
        first->setPosition(Vec2(size.width * 0.5f - kToolOffsetX, size.height * 0.5f));
        first->setTag(0);
        toolChooser->addChild(first, 2);
        first->endedCallback = onTool;
    }
    tool1Button = ScaleButton::create(kToolButtonBg);
    if (tool1Button) {
        addShakingIcon(tool1Button, toolIconA);
        tool1Button->setPosition(Vec2(size.width * 0.5f + kToolOffsetX, size.height * 0.5f));
        tool1Button->setTag(1);
        toolChooser->addChild(tool1Button, 2);
        tool1Button->endedCallback = onTool;
        addSparkle(tool1Button);
    }
    RWVisibleRect::setPosition(toolChooser, 580.0f, 860.0f, false, true, false, true);
    // The first opening grows from this point and from scale 0.2. After a hide the next one starts
    // from scale 0 at the point hideKnifeLayer moved the layer to.
    toolChooser->setScale(0.2f);
    addChild(toolChooser, 20);
}

void GameLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    AppManager::getInstance()->setBannerAdVisible(true);
    firstEntry = false;
}

// Kept: one of GameLayer's declared hooks, which the screens' own call; it adds nothing to ByBaseStep's.
void GameLayer::onExitTransitionDidStart() { ByBaseStep::onExitTransitionDidStart(); }

void GameLayer::showKnifeLayer() {
    if (toolChooserBusy) return;
    toolChooserBusy = true;
    if (!toolChooser) buildToolChooser();
    if (!toolChooser) {
        // Without this reset a failed build would leave the lock closed and the tool button dead
        // from then on.
        toolChooserBusy = false;
        return;
    }
    if (toolButton) toolButton->setVisible(false);
    toolChooser->setVisible(true);
    toolChooser->runAction(Sequence::create(
        Spawn::create(EaseExponentialOut::create(MoveTo::create(kChooserSeconds, RWVisibleRect::getCenterOfScene())),
                      EaseExponentialOut::create(ScaleTo::create(kChooserSeconds, 1.0f))),
        CallFunc::create([this] {
            // The layer stays at opacity 0 while it grows and gets 125 out of 255 only here. The
            // lock opens at the same moment, so a tool released in mid-flight does not start the
            // closing animation over the opening one.
            toolChooser->setOpacity(kChooserOpacity);
            toolChooserBusy = false;
        })));
}

void GameLayer::hideKnifeLayer() {
    if (toolChooserBusy || !toolChooser) return;
    SoundPlayer::getInstance()->playEffect("sound/choose.mp3");
    toolChooserBusy = true;
    toolChooser->setOpacity(0);
    const Vec2 closed = RWVisibleRect::getRealPoint(540.0f, 860.0f, false, true, false, true);
    toolChooser->runAction(
        Sequence::create(Spawn::create(EaseExponentialIn::create(MoveTo::create(kChooserSeconds, closed)),
                                       EaseExponentialIn::create(ScaleTo::create(kChooserSeconds, 0.0f))),
                         CallFunc::create([this] {
                             // The button comes back only when the chooser has shrunk to nothing,
                             // so the two are not on show together.
                             if (toolButton) toolButton->setVisible(true);
                             toolChooser->setVisible(false);
                             toolChooserBusy = false;
                         })));
}

void GameLayer::touchKnifeEnd(EventSprite*, int, Touch*) { hideKnifeLayer(); }

void GameLayer::celebrate(const CelebrationDef& how) {
    // Either 1 or 2 at random, and index2 below is 3 − index, so 1 gives 2 and 2 gives 1. Both
    // helpers come in, with their roles shuffled, and the main character at 0 is never taken for
    // one of them.
    const int index = static_cast<int>(lrand48() % 2) + 1;
    if (how.logIndices) engine::log("index ==%d", index);
    const Vec2 centre = RWVisibleRect::getCenterOfScene();
    auto arrive = [&how](KZ_Model* character, const Vec2& target, float seconds, int edge) {
        if (how.arrival == CelebrationDef::Arrival::kDancing) {
            character->showEndWithDec(target, seconds, edge);
        } else {
            character->showEndWithHappy(target, seconds, edge);
        }
    };
    if (KZ_Model* first = characters[index]) {
        arrive(first, centre + how.firstOffset, how.firstSeconds, how.firstEdge);
        first->setScale(0.6f);
        first->setVisible(true);
    }
    const int index2 = 3 - index;
    if (how.logIndices) engine::log("index2 ==%d", index2);
    KZ_Model* second = characters[index2];
    if (second) arrive(second, centre + how.secondOffset, how.secondSeconds, how.secondEdge);
    if (KZ_Model* main = characters[0]) {
        // With any other value of how.main the main character is left as it is.
        if (how.main == CelebrationDef::Main::kProud) {
            main->playPround();
        } else if (how.main == CelebrationDef::Main::kDancesIn) {
            main->roolMove(mainCharacterPos, 2.0f, ActionHelper::kShowLeft);
            main->setVisible(true);
        }
    }
    if (second) {
        // init left the helpers hidden at scale 0.6; the size stays the same here, and a negative
        // x scale only mirrors the character.
        second->setScale(how.secondMirrored ? -0.6f : 0.6f, 0.6f);
        second->setVisible(true);
    }
}

void GameLayer::letThePlayerGoOn() {
    // The Director's dispatcher serves the whole program, so a step that has switched it off for
    // its ending needs this call before the next button, or anything else, can be pressed.
    Director::getInstance()->getEventDispatcher()->setEnabled(true);
    if (uiRoot) {
        // Searched for again instead of using nextButton, so that a layout put into uiRoot after
        // init is covered too.
        if (ui::Widget* next = ui::Helper::seekWidgetByName(uiRoot, kNextButtonName)) next->setVisible(true);
    }
}

void GameLayer::celebrateFromTheRight() {
    CelebrationDef fromTheRight;
    // With the scene's centre at (320, 480) the helpers end up at (460, 530) and (530, 560).
    // Fields that are not set here keep CelebrationDef's defaults.
    fromTheRight.firstOffset = Vec2(140.0f, 50.0f);
    fromTheRight.secondOffset = Vec2(210.0f, 80.0f);
    fromTheRight.secondEdge = ActionHelper::kShowRight;
    fromTheRight.secondMirrored = false;
    celebrate(fromTheRight);
    letThePlayerGoOn();
    if (ParticleSystem* happy = ParticleSystem::create("particle/happy.plist")) {
        // No pointer to the effect is kept, so it has to take itself off the layer when it has
        // finished.
        happy->setAutoRemoveOnFinish(true);
        RWVisibleRect::setPosition(happy, 320.0f, -130.0f, false, true, false, false);
        addChild(happy, 20);
    }
    SoundPlayer::getInstance()->playEffect("sound/win.mp3");
}

void GameLayer::endAllStep() {
    // The default arrangement, without the particles and the winning sound that
    // celebrateFromTheRight adds.
    celebrate(CelebrationDef{});
    letThePlayerGoOn();
}
