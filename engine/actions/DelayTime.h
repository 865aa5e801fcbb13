#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Waits for `duration` seconds.
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);
    bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
    DelayTime* clone() const override;
    DelayTime* reverse() const override;
};

}  // namespace engine
