/*
 * Turns the target's visibility off on update and pairs with Show as its reverse, without
 * remembering the earlier visibility.
 */
#include "engine/actions/Hide.h"

#include "engine/actions/Show.h"
#include "engine/scene/Node.h"

namespace engine {

Hide* Hide::create() { return createInit<Hide>(); }
void Hide::update(float) {
    if (target) target->setVisible(false);
}
Hide* Hide::clone() const { return withSharedState(Hide::create()); }
ActionInstant* Hide::reverse() const { return withSharedState(Show::create()); }

}  // namespace engine
