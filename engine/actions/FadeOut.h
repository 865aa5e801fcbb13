#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

/// Fades the target to opacity 0.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace engine
