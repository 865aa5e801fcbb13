#pragma once

#include <string>

#include "engine/base/Log.h"
#include "engine/math/Vec2.h"
#include "engine/scene/Scene.h"

namespace engine {
class Touch;
}
class BaseStepLayer;
class Button;
class EventSprite;

/// The plain scene wrapper: a screen is shown as its only child. It can carry
/// a next and a previous button of its own, made only when a subclass names
/// their pictures in `initButton` (no wrapper of the game does).
class BaseScene : public engine::Scene {
public:
    /// A wrapper with `layer` as its child at z 0. Null (and one log line) for
    /// a null layer: a screen that could not be built is never wrapped, so the
    /// player is never switched to an empty, black scene.
    static BaseScene* create(BaseStepLayer* layer);
    ~BaseScene() override;

    bool init() override;
    virtual void nextClick(EventSprite* sender, int tag, engine::Touch* touch);
    virtual void preClick(EventSprite* sender, int tag, engine::Touch* touch);
    virtual void showNextButton(bool show);
    virtual void showPreButton(bool show);
    /// Where a subclass sets the buttons' pictures and places; empty here.
    virtual void initButton();

    void setNextBtnPosition(const engine::Vec2& position);
    void setPreBtnPosition(const engine::Vec2& position);
    Button* getNextButton() const { return nextBtn; }
    Button* getPreButton() const { return preBtn; }
    /// The screen this wrapper shows (its first `BaseStepLayer` child), or null.
    BaseStepLayer* getScreen() const;

protected:
    /// Adds `layer` at z 0 after a successful init; shared by the wrappers'
    /// factories. Null and one log line, naming `kind`, for a null layer.
    template <class T>
    static T* wrap(BaseStepLayer* layer, const char* kind);
    void addScreen(BaseStepLayer* layer);

    Button* nextBtn = nullptr;
    Button* preBtn = nullptr;
    engine::Vec2 nextBtnPos;
    engine::Vec2 preBtnPos;
    std::string nextBtnImage;
    std::string preBtnImage;

private:
    Button* makeButton(const std::string& image, const engine::Vec2& position, bool next);
};

template <class T>
T* BaseScene::wrap(BaseStepLayer* layer, const char* kind) {
    if (!layer) {
        engine::log("%s: no screen to wrap, refused", kind);
        return nullptr;
    }
    T* scene = new T();
    if (!scene->init()) {
        delete scene;
        return nullptr;
    }
    scene->autorelease();
    scene->addScreen(layer);
    return scene;
}
