#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Sets a sprite's mirror flag on the X axis (the picture flips; the node's
/// scale does not). On a target that is not a sprite it does nothing but log.
class FlipX : public ActionInstant {
public:
    static FlipX* create(bool flipped);
    bool init(bool flipped);
    void update(float t) override;
    FlipX* clone() const override;
    /// Sets the opposite flag.
    FlipX* reverse() const override;

private:
    bool flipped = true;
};

}  // namespace engine
