#include "engine/actions/DelayTime.h"

namespace engine {

DelayTime* DelayTime::create(float duration) { return createInit<DelayTime>(duration); }
DelayTime* DelayTime::clone() const { return withSharedState(DelayTime::create(duration)); }
DelayTime* DelayTime::reverse() const { return clone(); }

}  // namespace engine
