#pragma once

#include "engine/actions/FiniteTimeAction.h"

namespace engine::detail {

/// A repeat-forever has no length, so a composite (or ease) that drives its
/// children by progress would never run it: such a child is refused with a
/// log line naming `owner`. Null children break the caller's contract.
bool acceptsChild(const FiniteTimeAction* child, const char* owner);

}  // namespace engine::detail
