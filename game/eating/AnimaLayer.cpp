#include "game/eating/AnimaLayer.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/Sequence.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "framework/RWVisibleRect.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/screens/HomeLayer.h"

using namespace engine;

bool AnimaLayer::needShowCross = false;

AnimaLayer* AnimaLayer::create() { return createInit<AnimaLayer>(); }

bool AnimaLayer::init() {
    if (!ByBaseStep::init()) return false;
    addChild(ColorLayer::create(Color4B(255, 236, 200, 255), 9999, 9999), 0);
    if (Label* title = Label::create("Let's bake cupcakes!", "trellisUi/DejaVuSans.ttf", 44)) {
        title->setColor(Color3B(160, 90, 40));
        title->setPosition(namespaceRW::RWVisibleRect::getCenterOfScene());
        addChild(title, 1);
    }
    return true;
}

void AnimaLayer::onEnterTransitionDidFinish() {
    ByBaseStep::onEnterTransitionDidFinish();
    runAction(Sequence::create(DelayTime::create(2.0f), CallFunc::create([] {
                                   GameControl::getInstance()->setNextScene(BaseScene::create(HomeLayer::create()));
                                   GameControl::getInstance()->change(false, true);
                               })));
}
