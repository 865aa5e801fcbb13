#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens EateLayer.
class DecorationLayer1 : public StandInStep {
public:
    static DecorationLayer1* create();
    bool init() override;
};
