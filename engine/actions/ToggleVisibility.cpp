/*
 * Inverts the target's visibility on each update, so the result depends on the state found at that
 * moment. A second flip undoes the first, which is why reverse is simply a clone.
 */
#include "engine/actions/ToggleVisibility.h"

#include "engine/scene/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() { return createInit<ToggleVisibility>(); }
void ToggleVisibility::update(float) {
    if (target) target->setVisible(!target->isVisible());
}
ToggleVisibility* ToggleVisibility::clone() const { return withSharedState(ToggleVisibility::create()); }
ToggleVisibility* ToggleVisibility::reverse() const { return clone(); }

}  // namespace engine
