/*
 * Builds fades to opacity 255; the reverse is a fade to 0, not a return to the opacity before it.
 */
#include "engine/actions/FadeIn.h"

#include "engine/actions/FadeOut.h"

namespace engine {

FadeIn* FadeIn::create(float duration) { return createInit<FadeIn>(duration); }
FadeIn* FadeIn::clone() const { return withSharedState(FadeIn::create(duration)); }
FadeTo* FadeIn::reverse() const { return withSharedState(FadeOut::create(duration)); }

}  // namespace engine
