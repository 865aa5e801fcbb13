#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens PourStep.
class AddPanStep : public StandInStep {
public:
    static AddPanStep* create();
    bool init() override;
};
