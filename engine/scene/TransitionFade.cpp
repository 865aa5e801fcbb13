/*
 * Runs the fade as one action sequence on a colour layer added above both scenes. The base enters
 * first, startFade then hides the incoming scene, and the sequence's last step calls finish.
 */
#include "engine/scene/TransitionFade.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"

namespace engine {

TransitionFade::TransitionFade() = default;

TransitionFade* TransitionFade::create(float d, Scene* incoming, const Color3B& color) {
    auto* t = new TransitionFade();
    if (t->initWithDuration(d, incoming, color)) {
        t->autorelease();
        return t;
    }
    delete t;
    return nullptr;
}

bool TransitionFade::initWithDuration(float d, Scene* incoming, const Color3B& color) {
    // The qualified call matters: an unqualified two-argument call would reach this class's
    // override, which calls back here without end.
    if (!TransitionScene::initWithDuration(d, incoming)) return false;
    fadeColor = color;
    return true;
}

bool TransitionFade::initWithDuration(float d, Scene* incoming) {
    return initWithDuration(d, incoming, Color3B::BLACK);
}

void TransitionFade::onEnter() {
    TransitionScene::onEnter();
    startFade();
}

void TransitionFade::startFade() {
    ColorLayer* layer = ColorLayer::create(Color4B(fadeColor, 0));
    if (!layer) return;
    inScene->setVisible(false);
    addChild(layer, 2, kSceneFadeTag);
    float half = duration / 2.0f;
    // With duration 1 each fade takes 0.5; the visibility swap comes between them, while the layer
    // covers the scenes at full opacity.
    layer->runAction(Sequence::create(FadeIn::create(half), CallFunc::create([this] { hideOutShowIn(); }),
                                      FadeOut::create(half), CallFunc::create([this] { finish(); })));
}

void TransitionFade::onExit() {
    TransitionScene::onExit();
    removeChildByTag(kSceneFadeTag, false);
}

}  // namespace engine
