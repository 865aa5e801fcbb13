#pragma once

#include "game/screens/StandInStep.h"

/// The photo corner's host. (A stand-in until the photo corner lands: a plain
/// screen with its title whose next button opens the flavour choice.)
class ContorlLayer : public StandInStep {
public:
    static ContorlLayer* create();
    bool init() override;
};
