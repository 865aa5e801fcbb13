#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/flow/GameControl.h"
#include "game/flow/MyGameScene.h"
#include "tests/support/EngineFixture.h"

namespace android {
class DesktopJavaSide;
}
namespace engine {
class Node;
}

namespace testing_support {

/// The engine fixture plus what a game test needs: the generated assets as the
/// first search path, a fresh temporary writable folder and storage root, the
/// desktop Java side answering the game's Java calls, a seeded generator, the
/// recording audio backend, and the game's singletons and game-wide state
/// (resetGameState) reset between tests.
class GameFixture : public EngineFixture {
protected:
    GameFixture();
    ~GameFixture() override;
    void SetUp() override;
    void TearDown() override;

    /// The screen (first child) of the running scene; during a fade, of its incoming scene.
    engine::Node* runningScreen() const;
    /// Shows `screen` in a `Wrapper` as the first scene (no fade) and lets it
    /// enter (two frames); null when `screen` is null.
    template <class Wrapper = MyGameScene, class T>
    T* showScreen(T* screen) {
        if (!screen) return nullptr;
        GameControl::getInstance()->setNextScene(Wrapper::create(screen));
        GameControl::getInstance()->change(false, false);
        step(2);
        return screen;
    }
    /// Registers the characters' armatures ("npcN/NewAnimationN.ExportJson"),
    /// as the game's start-up does; fails naming the first that cannot be read.
    static testing::AssertionResult registerCharacters(const std::vector<int>& numbers = {1, 2, 3});
    /// True when the recording audio backend saw `call` ("playEffect", …) with `path`.
    bool audioPlayed(const std::string& call, const std::string& path) const;

    std::string writable;  ///< ends with "/"
    std::string storage;
    std::unique_ptr<android::DesktopJavaSide> javaSide;
};

}  // namespace testing_support
