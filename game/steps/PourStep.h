#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens BakeStep.
class PourStep : public StandInStep {
public:
    static PourStep* create();
    bool init() override;
};
