/*
 * Builds fades to opacity 0; the reverse always climbs to 255, whatever the opacity was when this
 * fade began.
 */
#include "engine/actions/FadeOut.h"

#include "engine/actions/FadeIn.h"

namespace engine {

FadeOut* FadeOut::create(float duration) { return createInit<FadeOut>(duration); }
FadeOut* FadeOut::clone() const { return withSharedState(FadeOut::create(duration)); }
FadeTo* FadeOut::reverse() const { return withSharedState(FadeIn::create(duration)); }

}  // namespace engine
