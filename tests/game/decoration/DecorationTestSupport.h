#pragma once

#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/RecordingBackend.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Helper.h"
#include "engine/ui/Widget.h"
#include "framework/MyDialog.h"
#include "game/data/decorationPageData.h"
#include "game/flow/BaseScene.h"
#include "game/flow/GameControl.h"
#include "game/screens/ByBaseStep.h"
#include "tests/support/GameFixture.h"

namespace decoration_testing {

/// The game fixture with the characters registered and the decoration record
/// emptied before and after each test.
class DecorationFixture : public testing_support::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        ASSERT_TRUE(registerCharacters());
        decorationPageData::clear();
    }
    void TearDown() override {
        decorationPageData::clear();
        GameFixture::TearDown();
    }

    /// Forgets the sounds played so far.
    static void clearAudio() {
        if (auto* recorder = dynamic_cast<engine::RecordingBackend*>(engine::AudioEngine::getInstance()->getBackend()))
            recorder->clearCalls();
    }
    /// Shows `screen` as the first scene (no fade) and lets it enter.
    template <class T>
    T* show(T* screen) {
        return showScreen<BaseScene>(screen);
    }
    static engine::Vec2 worldCentre(const engine::Node* node) {
        const engine::Size& s = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(s.width * 0.5f, s.height * 0.5f));
    }
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Vec2 p = worldCentre(node);
        tap(p.x, p.y);
    }
    static engine::ui::Widget* widget(const ByBaseStep* screen, const std::string& name) {
        return engine::ui::Helper::seekWidgetByName(screen->getUiRoot(), name);
    }
    void tapWidget(const ByBaseStep* screen, const std::string& name) {
        engine::ui::Widget* w = widget(screen, name);
        ASSERT_NE(w, nullptr) << name;
        tapNode(w);
    }
    /// The dialog on the current scene, or null.
    static MyDialog* dialog() {
        BaseScene* scene = GameControl::getInstance()->getCurentScene();
        if (!scene) return nullptr;
        for (engine::Node* child : scene->getChildren())
            if (auto* d = dynamic_cast<MyDialog*>(child)) return d;
        return nullptr;
    }
    /// Taps the dialog's button `name` and lets it close.
    void answer(const char* name) {
        MyDialog* d = dialog();
        ASSERT_NE(d, nullptr);
        tapNode(d->findDescendantByName(name));
        advance(0.3);
    }
};

}  // namespace decoration_testing
