#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens AddStepLayer.
class ChooseLayer : public StandInStep {
public:
    static ChooseLayer* create();
    bool init() override;
};
