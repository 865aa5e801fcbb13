#include "game/app/LoadingLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureAnimation.h"
#include "engine/armature/ArmatureDataManager.h"
#include "engine/audio/AudioEngine.h"
#include "engine/base/Log.h"
#include "engine/scene/ColorLayer.h"
#include "framework/RWVisibleRect.h"
#include "game/eating/AnimaLayer.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/screens/HomeLayer.h"

using namespace engine;

LoadingLayer* LoadingLayer::create() { return createInit<LoadingLayer>(); }

namespace {
const char* const kLogoFile = "bwick/bwick.ExportJson";
/// What the logo's animation lasts (48 frames at 24 a second): without its
/// armature the screen keeps that time before it moves on.
constexpr float kLogoSeconds = 2.0f;
}  // namespace

bool LoadingLayer::init() {
    if (!BaseStepLayer::init()) return false;
    addChild(ColorLayer::create(Color4B(255, 125, 1, 255), 9999, 9999), 0);

    ArmatureDataManager::getInstance()->addArmatureFileInfo(kLogoFile);
    Armature* logo = Armature::create("bwick");
    if (logo) {
        logo->setScale(0.6f);
        namespaceRW::RWVisibleRect::setPosition(logo, 320, 640, false, false, false, false);
        logo->getAnimation()->playWithIndex(0);
        addChild(logo, 0);
    }
    AudioEngine::getInstance()->playEffect("bwick/loading.mp3", false, 1.0f, 0.0f, 1.0f);
    if (!logo) {
        // A missing or broken logo must not hold the game on this screen.
        log("LoadingLayer: no logo armature from %s; the intro follows after %g s", kLogoFile, kLogoSeconds);
        runAction(Sequence::create(DelayTime::create(kLogoSeconds), CallFunc::create([this] { logoCompleted(); })));
        return true;
    }
    logo->getAnimation()->setMovementEventCallFunc([this](Armature*, MovementEventType type, const std::string&) {
        if (type == MovementEventType::COMPLETE) logoCompleted();
    });
    return true;
}

void LoadingLayer::logoCompleted() {
    runAction(Sequence::create(
        DelayTime::create(0.2f), CallFunc::create([this] {
            runAction(Sequence::create(DelayTime::create(0.5f), CallFunc::create([this] {
                                           ArmatureDataManager* data = ArmatureDataManager::getInstance();
                                           data->addArmatureFileInfo("npc1/NewAnimation1.ExportJson");
                                           data->addArmatureFileInfo("npc2/NewAnimation2.ExportJson");
                                           data->addArmatureFileInfo("npc3/NewAnimation3.ExportJson");
                                           openIntro();
                                       })));
        })));
}

void LoadingLayer::openIntro() {
    if (AnimaLayer* intro = AnimaLayer::create()) {
        GameControl::getInstance()->setNextScene(BaseScene::create(intro));
        GameControl::getInstance()->change(false, true);
        return;
    }
    // The intro is the one screen the player can do without: the title
    // follows, and the next showing of that screen is the party.
    log("LoadingLayer: the intro (AnimaLayer) could not be built; the title screen follows");
    AnimaLayer::isFirt = false;
    titleMissing = !HomeLayer::openFrom("LoadingLayer");
}

bool LoadingLayer::onBack() {
    // The logo moves on by itself: without a title screen to go to, the
    // title's own exit question is the player's way out.
    if (!titleMissing) return BaseStepLayer::onBack();
    HomeLayer::askToExit();
    return true;
}

void LoadingLayer::onEnterTransitionDidFinish() { BaseStepLayer::onEnterTransitionDidFinish(); }
