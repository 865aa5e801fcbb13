#pragma once

#include <vector>

#include "engine/actions/FiniteTimeAction.h"
#include "engine/base/Vector.h"

namespace engine::detail {

/// A repeat-forever has no length, so a composite (or ease) that drives its
/// children by progress would never run it: such a child is refused with a
/// log line naming `owner`. Null children break the caller's contract.
bool acceptsChild(const FiniteTimeAction* child, const char* owner);

/// Stops every child a composite has started (its state is not `idle`) and
/// still bound to a target, and marks them all `idle` again.
template <class State>
void stopStartedChildren(const Vector<FiniteTimeAction*>& children, std::vector<State>& states, State idle) {
    for (size_t i = 0; i < children.size(); ++i) {
        if (states[i] != idle && children[i]->getTarget()) children[i]->stop();
        states[i] = idle;
    }
}

/// Clones of every child, in order (auto-released), for a composite's clone().
inline std::vector<FiniteTimeAction*> cloneChildren(const Vector<FiniteTimeAction*>& children) {
    std::vector<FiniteTimeAction*> copies;
    copies.reserve(children.size());
    for (FiniteTimeAction* a : children) copies.push_back(a->clone());
    return copies;
}

}  // namespace engine::detail
