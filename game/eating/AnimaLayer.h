#pragma once

#include "game/screens/ByBaseStep.h"

/// The intro and party screen. (A stand-in until it lands: a short intro that
/// moves on to the title screen.)
class AnimaLayer : public ByBaseStep {
public:
    /// Set by the eating screen's next button for the party's cross-promotion.
    static bool needShowCross;

    static AnimaLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
};
