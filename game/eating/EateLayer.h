#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens AnimaLayer.
class EateLayer : public StandInStep {
public:
    static EateLayer* create();
    bool init() override;
};
