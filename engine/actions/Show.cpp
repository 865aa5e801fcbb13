/*
 * Turns the target's visibility on whatever progress value arrives, does nothing without a target,
 * and gives a Hide as its reverse.
 */
#include "engine/actions/Show.h"

#include "engine/actions/Hide.h"
#include "engine/scene/Node.h"

namespace engine {

Show* Show::create() { return createInit<Show>(); }
void Show::update(float) {
    if (target) target->setVisible(true);
}
Show* Show::clone() const { return withSharedState(Show::create()); }
ActionInstant* Show::reverse() const { return withSharedState(Hide::create()); }

}  // namespace engine
