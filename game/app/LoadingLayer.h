#pragma once

#include "game/screens/BaseStepLayer.h"

/// The logo screen: the maker's logo animation with its sound on orange; when
/// the animation completes (or, without the logo's armature, after the time
/// the animation takes) it registers the characters and fades to the intro,
/// or to the title screen when the intro cannot be built.
class LoadingLayer : public BaseStepLayer {
public:
    static LoadingLayer* create();
    bool init() override;
    void onEnterTransitionDidFinish() override;
    /// Not consumed, unless the title screen could not be built either: then
    /// the title's exit question opens, so that the player can leave.
    bool onBack() override;

private:
    /// 0.7 s after the logo, the characters are registered and the intro fades in.
    void logoCompleted();
    void openIntro();

    /// Neither the intro nor the title screen could be built.
    bool titleMissing = false;
};
