#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Removes the target from its parent, by default with clean-up (which stops
/// this action and the node's others). The manager keeps the node alive until
/// the step returns.
class RemoveSelf : public ActionInstant {
public:
    static RemoveSelf* create(bool cleanup = true);
    bool init(bool cleanup);
    void update(float t) override;
    RemoveSelf* clone() const override;

private:
    bool cleanup = true;
};

}  // namespace engine
