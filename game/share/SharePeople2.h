#pragma once

#include "framework/EventLayer.h"

/// A stand-in until the share screens land: a dimmed overlay with its name that
/// swallows every touch and removes itself on a tap.
class SharePeople2 : public EventLayer {
public:
    static SharePeople2* create();
    bool init() override;
};
