#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens DecorationLayer1.
class AddIceStep : public StandInStep {
public:
    static AddIceStep* create();
    bool init() override;
};
