#pragma once

#include "game/screens/BaseStepLayer.h"

/// The logo screen: the maker's logo animation with its sound on orange; when
/// the animation completes it registers the characters and fades to the intro.
class LoadingLayer : public BaseStepLayer {
public:
    static LoadingLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
};
