#pragma once

#include "engine/actions/ActionInstant.h"
#include "engine/math/Vec2.h"

namespace engine {

/// Puts the target at a position (parent space, design points).
class Place : public ActionInstant {
public:
    static Place* create(const Vec2& position);
    bool init(const Vec2& position);
    void update(float t) override;
    Place* clone() const override;

private:
    Vec2 position;
};

}  // namespace engine
