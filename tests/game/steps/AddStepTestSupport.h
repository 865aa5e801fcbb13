#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/input/EventDispatcher.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Layer.h"
#include "game/data/Flavor.h"
#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "game/steps/AddStepLayer.h"
#include "game/widgets/MoveSprite.h"
#include "game/widgets/ScaleButton.h"
#include "tests/support/GameFixture.h"

namespace step_tests {

/// The mixing screen shown as the game shows it, and a player who adds every
/// ingredient as a child would: by the places the pieces come to rest at.
class AddStepFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(registerCharacters());
    }
    void TearDown() override {
        Flavor::destroyInstance();
        GameFixture::TearDown();
    }

    AddStepLayer* show(int flavour) {
        Flavor::getInstance()->setFlavor(flavour);
        screen = AddStepLayer::create();
        if (!screen) return nullptr;
        GameControl::getInstance()->setNextScene(MyGameScene::create(screen));
        GameControl::getInstance()->change(false, false);
        step(2);
        return screen;
    }
    /// Runs frames until the bowl has slid in (its drop target is set).
    void untilBowlArrives() {
        for (int i = 0; i < 300 && screen->getDropTarget().size.width == 0.0f; ++i) step();
    }
    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size& s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width * 0.5f, s.height * 0.5f));
    }
    bool inputOn() const { return engine::Director::getInstance()->getEventDispatcher()->isEnabled(); }

    static constexpr float kBowlX = 320.0f;
    static constexpr float kBowlY = 440.0f;

    void toBowl(engine::Vec2 from) { drag(from, engine::Vec2(kBowlX, kBowlY), 0.4); }

    /// Plays one sub-step through to its end.
    void play(const std::string& name) {
        using engine::Vec2;
        struct Rest {
            const char* name;
            Vec2 at;
        };
        static const Rest poured[] = {{"showFlour", {520.5f, 433.0f}},
                                      {"showWater", {496.0f, 266.5f}},
                                      {"showVanilla", {477.5f, 443.5f}},
                                      {"showJuice", {131.5f, 488.5f}}};
        for (const Rest& r : poured) {
            if (name != r.name) continue;
            toBowl(r.at);
            advance(0.4);
            tilt(-0.6);
            advance(1.2);
            return;
        }
        if (name == "showPowder" || name == "showButter") {
            toBowl(name == "showPowder" ? Vec2(514.5f, 212.5f) : Vec2(327.0f, 202.0f));
            advance(1.5);
        } else if (name == "showEggs") {
            // The front-most egg takes the touch.
            for (Vec2 egg : {Vec2(147.0f, 273.0f), Vec2(87.0f, 273.0f), Vec2(117.0f, 248.0f)}) toBowl(egg);
            advance(1.4);
        } else if (name == "showSugar") {
            for (int i = 0; i < 2; ++i) {
                // Through the sugar bowl (which loads the spoon) on to the mixing bowl.
                drag(Vec2(86.0f, 296.5f), Vec2(280.0f, 460.0f), 0.6);
                advance(1.2);
            }
        }
    }
    /// Plays a half in the flavour's order.
    void playAll(const std::vector<std::string>& names) {
        for (const std::string& name : names) play(name);
    }
    /// Every ingredient of the chosen flavour, half by half.
    void addEverything() {
        untilBowlArrives();
        const std::vector<std::string>& order = screen->getStepOrder();
        const size_t h = order.size() / 2;
        advance(1.6);
        playAll({order.begin(), order.begin() + static_cast<long>(h)});
        advance(2.0);
        playAll({order.begin() + static_cast<long>(h), order.end()});
        advance(0.8);
    }
    /// Chooses tool `tag` in the opened chooser and waits for it to arrive.
    void chooseTool(int tag) {
        tap(tag == 1 ? 460.0f : 180.0f, 480.0f);
        advance(1.2);
    }
    engine::Vec2 onButtonCentre() const { return worldCentre(screen->getOnButton()); }

    AddStepLayer* screen = nullptr;
};

}  // namespace step_tests
