#pragma once

#include "game/screens/BaseStepLayer.h"

/// The photo corner's host. (A stand-in until the photo corner lands: a plain
/// screen with its title.)
class ContorlLayer : public BaseStepLayer {
public:
    static ContorlLayer* create();
    bool init() override;
};
