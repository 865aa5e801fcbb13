#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// An ease with a rate (the power of its curve; above 1 is stronger).
class EaseRateAction : public ActionEase {
public:
    bool init(ActionInterval* action, float rate);
    float getRate() const { return rate; }
    void setRate(float r) { rate = r; }

protected:
    float rate = 2.0f;
};

}  // namespace engine
