#pragma once

#include "game/screens/StandInStep.h"

/// A stand-in until this screen lands: its next button opens AddIceStep.
class BakeStep : public StandInStep {
public:
    static BakeStep* create();
    bool init() override;
};
