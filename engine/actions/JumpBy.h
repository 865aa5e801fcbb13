#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

/// Moves the target by `displacement` while it hops `jumps` times, each hop a
/// parabola `height` points high, over `duration` seconds. Stacks like MoveBy.
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& displacement, float height, int jumps);
    bool init(float duration, const Vec2& displacement, float height, int jumps);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    JumpBy* clone() const override;
    JumpBy* reverse() const override;

    /// Height above the straight path at progress `t` of a `jumps`-hop jump.
    static float hopHeight(float t, float height, int jumps);

private:
    Vec2 displacement;
    float height = 0.0f;
    int jumps = 1;
    Vec2 startPosition;
    Vec2 previousPosition;
};

}  // namespace engine
