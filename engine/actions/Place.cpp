/*
 * Sets the stored position on each update whatever the progress, so a repeated update changes
 * nothing more; without a target it does nothing.
 */
#include "engine/actions/Place.h"

#include "engine/scene/Node.h"

namespace engine {

Place* Place::create(const Vec2& position) { return createInit<Place>(position); }
bool Place::init(const Vec2& p) {
    position = p;
    return true;
}
void Place::update(float) {
    if (target) target->setPosition(position);
}
Place* Place::clone() const { return withSharedState(Place::create(position)); }

}  // namespace engine
