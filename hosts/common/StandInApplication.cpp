/*
 * Runs a minimal application through the same interface as the game: launchFinished sets up the
 * view and design resolution, then runs a scene holding a single screen. That screen logs each
 * touch it receives and whether it hit the square. The background and foreground calls stop and
 * restart the director's animation.
 */
#include "hosts/common/StandInApplication.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouchOneByOne.h"
#include "engine/input/Touch.h"
#include "engine/scene/ColorLayer.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "game/screens/BaseStepLayer.h"

namespace hosts {

namespace {

class StandInScreen : public BaseStepLayer {
public:
    static StandInScreen* create() { return engine::createInit<StandInScreen>(); }

    bool init() override {
        if (!BaseStepLayer::init()) return false;
        // Far larger than the design area, so it fills the screen at any of the usual frame
        // shapes.
        addChild(engine::ColorLayer::create(engine::Color4B{255, 125, 1, 255}, 9999.0f, 9999.0f), 0);
        engine::ColorLayer* button = engine::ColorLayer::create(engine::Color4B{60, 90, 200, 255}, 200.0f, 120.0f);
        button->setPosition(220.0f, 420.0f);
        button->setName("standin_button");
        addChild(button, 1);
        // The label is optional: without it the screen still works.
        if (engine::Label* label = engine::Label::create("stand-in", "", 32.0f)) {
            label->setPosition(320.0f, 600.0f);
            addChild(label, 2);
        }
        auto* listener = engine::EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [button](engine::Touch* touch, engine::Event*) {
            // The test is done in the button's own space, so it follows the button if that moves.
            // Both edges count: (0, 0) and (200, 120) are inside.
            engine::Vec2 p = button->convertToNodeSpace(touch->getLocation());
            const engine::Size& s = button->getContentSize();
            bool inside = p.x >= 0.0f && p.y >= 0.0f && p.x <= s.width && p.y <= s.height;
            engine::log("stand-in: touch at (%.0f, %.0f)%s", touch->getLocation().x, touch->getLocation().y,
                        inside ? " on standin_button" : "");
            // Claims the touch whether or not it hit the square; misses are logged too.
            return true;
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
        return true;
    }
};

}  // namespace

bool StandInApplication::launchFinished() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    if (!view) {
        view = engine::GLView::create("My Game");
        director->setOpenGLView(view);
    }
    director->setAnimationInterval(1.0 / 60.0);
    engine::Size frame = view->getFrameSize();
    // The smaller ratio keeps the design area at least 640 by 960 with the frame's own aspect, so
    // NO_BORDER has nothing to crop. A 768 by 1024 frame has ratios 1.2 and 1.067, which gives 720
    // by 960.
    float scale = std::min(frame.width / 640.0f, frame.height / 960.0f);
    view->setDesignResolutionSize(frame.width / scale, frame.height / scale, engine::ResolutionPolicy::NO_BORDER);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(StandInScreen::create());
    director->runWithScene(scene);
    engine::log("stand-in: launched");
    return true;
}

void StandInApplication::didEnterBackground() {
    engine::Director::getInstance()->stopAnimation();
    engine::log("stand-in: background");
}

void StandInApplication::willEnterForeground() {
    engine::Director::getInstance()->startAnimation();
    engine::log("stand-in: foreground");
}

}  // namespace hosts
