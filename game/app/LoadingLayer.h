#pragma once

#include "game/screens/BaseStepLayer.h"

/// The logo screen: the maker's logo animation with its sound on orange; when
/// the animation completes (or, without the logo's armature, after the time
/// the animation takes) it registers the characters and fades to the intro.
class LoadingLayer : public BaseStepLayer {
public:
    static LoadingLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;

private:
    /// 0.7 s after the logo, the characters are registered and the intro fades in.
    void logoCompleted();
};
