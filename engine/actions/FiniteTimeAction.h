#pragma once

#include "engine/actions/Action.h"

namespace engine {

/// An action with a known length in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
public:
    float getDuration() const { return duration; }
    void setDuration(float d) { duration = d; }

    FiniteTimeAction* clone() const override = 0;
    FiniteTimeAction* reverse() const override;

protected:
    FiniteTimeAction() = default;
    float duration = 0.0f;
};

}  // namespace engine
