#pragma once

#include "engine/actions/ActionInstant.h"

namespace engine {

/// Makes the target invisible (its actions keep running).
class Hide : public ActionInstant {
public:
    static Hide* create();
    bool init() { return true; }
    void update(float t) override;
    Hide* clone() const override;
    ActionInstant* reverse() const override;
};

}  // namespace engine
