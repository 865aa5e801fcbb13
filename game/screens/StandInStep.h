#pragma once

#include <functional>
#include <string>

#include "game/flow/BaseScene.h"
#include "game/screens/ByBaseStep.h"

/// A screen that is not built yet: a plain page with its name and a
/// "public_btn_next" button that moves on as the finished screen will. Each
/// stand-in derives from it under its final name and goes when the screen lands.
class StandInStep : public ByBaseStep {
public:
    /// Builds the page; `next` makes the scene the next button switches to
    /// (null for none).
    bool initStandIn(const std::string& title, std::function<BaseScene*()> next);
    void nextClick() override;

private:
    std::function<BaseScene*()> nextScene;
};
