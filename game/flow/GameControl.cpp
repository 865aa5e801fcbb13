/*
 * Moves the game from one scene wrapper to the next. `setNextScene` queues a wrapper and shows the
 * current one's next button; `change` or `gotoPreScene` then passes the references on and lets
 * `install` put the scene on stage. `changing` is set before `install` and cleared by a callback
 * from the fade or the new scene, and until then both switching methods refuse.
 */
#include "game/flow/GameControl.h"

#include "engine/actions/CallFunc.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameScene.h"
#include "game/flow/OporationLayer.h"
#include "game/flow/SceneChange.h"

using namespace engine;


GameControl::~GameControl() = default;

void GameControl::reset() {
    safeRelease(curentScene);
    safeRelease(preScene);
    safeRelease(nextScene);
    curentScene = preScene = nextScene = nullptr;
    changing = false;
}

void GameControl::setNextScene(BaseScene* scene) {
    if (!scene || scene == curentScene || scene == nextScene) {
        log("pScene is null or curentScene or nextScene");
        return;
    }
    // A wrapper without a screen would switch the player to a black scene
    // that answers nothing; the current screen stays instead.
    if (!scene->getScreen()) {
        log("setNextScene: the scene has no screen, refused");
        return;
    }
    // The button's tap ends in `change`, so it is offered once a wrapper is waiting.
    if (curentScene) curentScene->showNextButton(true);
    assignRetained(nextScene, scene);
}

void GameControl::change(bool keepPrevious, bool withFade) {
    if (changing) {
        log("changing");
        return;
    }
    if (!nextScene || nextScene == curentScene) {
        log("nextScene is null or curentScene");
        return;
    }
    changing = true;
    if (keepPrevious) {
        // `curentScene` and `preScene` each need a reference. With one held by `curentScene`, this
        // makes two; the release after `install` takes it back to one, which `preScene` keeps.
        // Without it the way back could point at a deleted scene.
        if (curentScene) curentScene->retain();
        safeRelease(preScene);
        preScene = curentScene;
        nextScene->showPreButton(true);
    } else {
        safeRelease(preScene);
        preScene = nullptr;
    }
    BaseScene* incoming = nextScene;
    // Read before `curentScene` is overwritten: with no current wrapper the director is started
    // with `runWithScene`, otherwise the running scene is replaced.
    bool first = curentScene == nullptr;
    install(incoming, withFade, first);
    if (curentScene) curentScene->release();  // the engine keeps its own reference until the hand-over
    curentScene = incoming;                   // the queued reference moves over
    nextScene = nullptr;
}

void GameControl::gotoPreScene(bool withFade) {
    if (changing) {
        log("changing");
        return;
    }
    if (!preScene || preScene == curentScene) {
        log("preScene is null or curentScene");
        return;
    }
    if (curentScene) curentScene->showPreButton(false);
    changing = true;
    safeRelease(curentScene);
    curentScene = nullptr;
    // Going back also drops a queued wrapper, so the way forward has to be queued again with
    // `setNextScene`.
    safeRelease(nextScene);
    nextScene = nullptr;
    BaseScene* incoming = preScene;
    install(incoming, withFade, false);
    // The reference held by `preScene` moves here without a retain. Clearing `preScene` next means
    // a second step back is refused until a `change` keeps a scene again.
    curentScene = incoming;
    preScene = nullptr;
}

void GameControl::install(BaseScene* wrapper, bool withFade, bool firstScene) {
    Director* director = Director::getInstance();
    Scene* target = wrapper;
    bool faded = false;
    if (withFade) {
        if (SceneChange* fade = SceneChange::create(0.5f, wrapper, Color3B::BLACK)) {
            // Looks the controller up when it runs instead of capturing `this`, so a fade that
            // outlives the controller does nothing.
            fade->finishCallback = [] {
                if (GameControl::hasInstance()) GameControl::getInstance()->changing = false;
            };
            target = fade;
            faded = true;
        } else {
            // A fade that cannot be made must not leave the controller switching for ever.
            log("SceneChange failed; switching without a fade");
        }
    }
    if (firstScene) {
        director->runWithScene(target);
    } else {
        director->replaceScene(target);
    }
    // With no fade there is no `finishCallback`, so an action on the incoming wrapper clears
    // `changing` instead; otherwise later switches would be refused.
    if (!faded) {
        wrapper->runAction(CallFunc::create([] {
            if (GameControl::hasInstance()) GameControl::getInstance()->changing = false;
        }));
    }
}

OporationLayer* GameControl::isOperateLayer() {
    Scene* running = Director::getInstance()->getRunningScene();
    // The cast gives null both when no scene runs and when the running scene is a `BaseScene`
    // wrapper.
    auto* container = dynamic_cast<GameScene*>(running);
    return container ? container->getCurentLayer() : nullptr;
}

void GameControl::endStep(BaseStepLayer* step) {
    if (OporationLayer* layer = isOperateLayer()) layer->setNextStep(step);
}

void GameControl::setOperateBg(const std::string& path) {
    if (OporationLayer* layer = isOperateLayer()) layer->setBgPath(path);
}

void GameControl::setOperateBg(Texture2D* texture) {
    if (OporationLayer* layer = isOperateLayer()) layer->setBgTex(texture);
}
