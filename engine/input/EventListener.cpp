/*
 * Toggles a listener; only an on-to-off change advances the epoch, so disabling twice bumps it
 * once.
 */
#include "engine/input/EventListener.h"

namespace engine {

void EventListener::setEnabled(bool on) {
    if (enabled && !on) ++enableEpoch;
    enabled = on;
}

}  // namespace engine
