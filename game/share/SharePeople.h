#pragma once

#include "framework/EventLayer.h"

/// A stand-in until the share screens land: a dimmed overlay with its name that
/// swallows every touch and removes itself on a tap.
class SharePeople : public EventLayer {
public:
    static SharePeople* create();
    bool init() override;
};
