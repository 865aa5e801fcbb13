#pragma once

#include "game/screens/ByBaseStep.h"

/// The title screen. (A stand-in until the real screen lands: the title layout
/// with its play button, which opens the photo corner.)
class HomeLayer : public ByBaseStep {
public:
    /// Set by every start-over; the next title screen asks for a cross-promotion ad once.
    static bool needShowCross;

    static HomeLayer* create();
    bool init() override;
    void touchEnd(engine::ui::Widget* widget) override;
};
