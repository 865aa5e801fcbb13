#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Sets a sprite's mirror flag on the Y axis (the picture flips; the node's
/// scale does not). On a target that is not a sprite it does nothing but log.
class FlipY : public ActionInstant {
public:
    static FlipY* create(bool flipped);
    bool init(bool flipped);
    void update(float t) override;
    FlipY* clone() const override;
    /// Sets the opposite flag.
    FlipY* reverse() const override;

private:
    bool flipped = true;
};

}  // namespace engine
