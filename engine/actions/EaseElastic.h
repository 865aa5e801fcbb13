#pragma once

#include "engine/actions/ActionEase.h"

namespace engine {

/// An elastic ease with its oscillation period (in units of progress).
class EaseElastic : public ActionEase {
public:
    static constexpr float kDefaultPeriod = 0.3f;

    /// `period` must be positive.
    bool init(ActionInterval* action, float period);
    float getPeriod() const { return period; }
    void setPeriod(float p) { period = p; }

protected:
    float period = kDefaultPeriod;
};

}  // namespace engine
