#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

/// Blinks the target `times` times over the duration: each blink is hidden for
/// the first half of its slice and shown for the second. When the action ends
/// or is stopped the target gets back the visibility it had at the start.
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, int times);
    bool init(float duration, int times);
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(float t) override;
    Blink* clone() const override;
    Blink* reverse() const override;

private:
    int times = 1;
    bool originalVisible = true;
};

}  // namespace engine
