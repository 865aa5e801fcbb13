/*
 * Decides whether a composite may take a child. Null trips the assert in debug builds and is
 * refused where asserts are compiled out; a RepeatForever, or a subclass of it, is logged and
 * refused.
 */
#include "engine/actions/detail/ChildCheck.h"

#include <cassert>

#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"

namespace engine::detail {

bool acceptsChild(const FiniteTimeAction* child, const char* owner) {
    assert(child && "a composite action takes no null actions");
    if (!child) return false;
    if (dynamic_cast<const RepeatForever*>(child)) {
        log("%s: a repeat-forever cannot be a child (it never ends); run it on its own", owner);
        return false;
    }
    return true;
}

}  // namespace engine::detail
