#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

/// Moves the target by `delta` (design points) over `duration` seconds. Each
/// update adds only the change since the previous one, so it stacks with other
/// moves and with code that sets the position meanwhile.
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveBy* clone() const override;
    MoveBy* reverse() const override;

private:
    Vec2 delta;
    Vec2 startPosition;
    Vec2 previousPosition;
};

}  // namespace engine
