#pragma once

#include "game/flow/BaseScene.h"

/// The wrapper of the play screens: its back key asks whether to start over.
class MyGameScene : public BaseScene {
public:
    static MyGameScene* create(BaseStepLayer* layer);
    ~MyGameScene() override;

    void nextClick(EventSprite* sender, int tag, engine::Touch* touch) override;
    void preClick(EventSprite* sender, int tag, engine::Touch* touch) override;
    void showNextButton(bool show) override;
    void showPreButton(bool show) override;
    void initButton() override;
    /// Opens "Do you want to start over with a new game?"; always consumes the press.
    virtual bool onBack();

    void onEnterTransitionDidFinish() override;
    void onExitTransitionDidStart() override;
};
