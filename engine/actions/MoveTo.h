#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/math/Vec2.h"

namespace engine {

/// Moves the target in a straight line from where it is at the first step to
/// `position` (parent space), ending exactly there.
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;
    MoveTo* clone() const override;

private:
    Vec2 endPosition;
    Vec2 startPosition;
};

}  // namespace engine
