/*
 * Declares an instant action that takes no parameters, so init has nothing to check and always
 * succeeds.
 */
#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Makes the target visible.
class Show : public ActionInstant {
public:
    static Show* create();
    bool init() { return true; }
    void update(float t) override;
    Show* clone() const override;
    ActionInstant* reverse() const override;
};

}  // namespace engine
