#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens AddPanStep.
class AddStepLayer : public StandInStep {
public:
    static AddStepLayer* create();
    bool init() override;
};
