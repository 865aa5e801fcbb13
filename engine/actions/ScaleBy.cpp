/*
 * Scales a node by factors turned into fixed per-axis amounts at the start. Updates add a share of
 * those amounts to a start value that follows outside scale changes.
 */
#include "engine/actions/ScaleBy.h"

#include "engine/base/Log.h"
#include "engine/scene/Node.h"

namespace engine {

ScaleBy* ScaleBy::create(float duration, float factor) { return createInit<ScaleBy>(duration, factor, factor); }
ScaleBy* ScaleBy::create(float duration, float sx, float sy) { return createInit<ScaleBy>(duration, sx, sy); }

bool ScaleBy::init(float d, float sx, float sy) {
    factorX = sx;
    factorY = sy;
    return initWithDuration(d);
}

void ScaleBy::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startX = previousX = t->getScaleX();
    startY = previousY = t->getScaleY();
    // From scale 2 with factor 1.5 the amount is 1, ending at 3. It is not recomputed later, so
    // outside changes are added, not multiplied in.
    deltaX = startX * (factorX - 1.0f);
    deltaY = startY * (factorY - 1.0f);
}

void ScaleBy::update(float t) {
    if (!target) return;
    // Take in what others changed since the last write before computing the new scale.
    startX += target->getScaleX() - previousX;
    startY += target->getScaleY() - previousY;
    float x = startX + deltaX * t;
    float y = startY + deltaY * t;
    target->setScale(x, y);
    previousX = x;
    previousY = y;
}

ScaleBy* ScaleBy::clone() const { return withSharedState(ScaleBy::create(duration, factorX, factorY)); }

ScaleBy* ScaleBy::reverse() const {
    // One zero axis is enough to refuse, since its reciprocal does not exist.
    if (factorX == 0.0f || factorY == 0.0f) {
        log("ScaleBy: a scale by zero has no reverse");
        return nullptr;
    }
    return withSharedState(ScaleBy::create(duration, 1.0f / factorX, 1.0f / factorY));
}

}  // namespace engine
