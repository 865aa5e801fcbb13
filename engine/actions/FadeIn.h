#pragma once

#include "engine/actions/FadeTo.h"

namespace engine {

/// Fades the target to opacity 255.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
    FadeTo* reverse() const override;
};

}  // namespace engine
