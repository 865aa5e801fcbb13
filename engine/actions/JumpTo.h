#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

/// Hops `jumps` times, `height` points high, from where the target is at the
/// first step to `position`, ending exactly there.
class JumpTo : public ActionInterval {
public:
    static JumpTo* create(float duration, const Vec2& position, float height, int jumps);
    bool init(float duration, const Vec2& position, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpTo* clone() const override;

private:
    Vec2 endPosition;
    float height = 0.0f;
    int jumps = 1;
    Vec2 startPosition;
};

}  // namespace engine
