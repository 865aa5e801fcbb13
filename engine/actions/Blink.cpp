#include "engine/actions/Blink.h"

#include <cassert>
#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

Blink* Blink::create(float duration, int times) { return createInit<Blink>(duration, times); }

bool Blink::init(float d, int n) {
    assert(n > 0 && "a blink needs at least one blink");
    if (n <= 0) return false;
    times = n;
    return initWithDuration(d);
}

void Blink::startWithTarget(Node* t) {
    ActionInterval::startWithTarget(t);
    originalVisible = t->isVisible();
}

void Blink::stop() {
    if (target) target->setVisible(originalVisible);
    ActionInterval::stop();
}

void Blink::update(float t) {
    if (!target) return;
    if (t >= 1.0f) {
        target->setVisible(originalVisible);
        return;
    }
    double phase = std::fmod(static_cast<double>(t) * times, 1.0);
    target->setVisible(phase >= 0.5);
}

Blink* Blink::clone() const { return withSharedState(Blink::create(duration, times)); }
Blink* Blink::reverse() const { return clone(); }

}  // namespace engine
