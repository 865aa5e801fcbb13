/*
 * Detaches the target from its parent on update, passing on the stored clean-up flag, which copies
 * carry over as well.
 */
#include "engine/actions/RemoveSelf.h"

#include "engine/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) { return createInit<RemoveSelf>(cleanup); }
bool RemoveSelf::init(bool c) {
    cleanup = c;
    return true;
}
void RemoveSelf::update(float) {
    if (target) target->removeFromParentAndCleanup(cleanup);
}
RemoveSelf* RemoveSelf::clone() const { return withSharedState(RemoveSelf::create(cleanup)); }

}  // namespace engine
