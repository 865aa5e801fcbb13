/*
 * Interpolates both scale axes from the values recorded at the start to fixed ends. Scale changes
 * made by others during the run are overwritten by the next update.
 */
#include "engine/actions/ScaleTo.h"

#include "engine/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float duration, float scale) { return createInit<ScaleTo>(duration, scale, scale); }
ScaleTo* ScaleTo::create(float duration, float sx, float sy) { return createInit<ScaleTo>(duration, sx, sy); }

bool ScaleTo::init(float d, float sx, float sy) {
    endX = sx;
    endY = sy;
    return initWithDuration(d);
}

void ScaleTo::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    startX = t->getScaleX();
    startY = t->getScaleY();
}

void ScaleTo::update(float t) {
    if (!target) return;
    // The end values are set directly so that rounding cannot leave the scale slightly off.
    if (t == 1.0f) {
        target->setScale(endX, endY);
    } else {
        // From 1 to 3, progress 0.5 gives 2.
        target->setScale(startX + (endX - startX) * t, startY + (endY - startY) * t);
    }
}

ScaleTo* ScaleTo::clone() const { return withSharedState(ScaleTo::create(duration, endX, endY)); }

}  // namespace engine
