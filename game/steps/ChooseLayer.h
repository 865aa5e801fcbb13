#pragma once

#include "game/screens/ByBaseStep.h"

namespace engine {
class ParticleSystem;
}
class EventSprite;
class MyScollView;
class PageControl;

/// The flavour choice: a carousel of the nine flavours. A tap on the centred
/// page makes it the chosen flavour (it jumps and sparkles) and shows next,
/// which opens the mixing screen. The first entry rolls the carousel from the
/// last flavour back to the first with input off for 2.05 s.
class ChooseLayer : public ByBaseStep {
public:
    /// Null when the layer or its background cannot be made.
    static ChooseLayer* create();
    /// Releases the sparkle.
    ~ChooseLayer() override;

    bool init() override;
    void onEnterTransitionDidFinish() override;

    using ByBaseStep::touchEnd;
    /// The carousel's item click: page `index` (the flavour's number) is chosen.
    void touchEnd(EventSprite* item, int index, MyScollView* view);
    /// To the mixing screen; stays (with a log line) when it cannot be made.
    void nextClick() override;

    PageControl* getCarousel() const { return carousel; }
    engine::ParticleSystem* getSelectionParticle() const { return selectionParticle; }
    engine::ui::Widget* getNextButton() const { return nextButton; }

    /// Seconds the first entry keeps input off.
    static constexpr float kEntranceSeconds = 2.05f;
    /// Seconds the carousel takes to roll back to the first flavour.
    static constexpr float kRollSeconds = 1.2f;

private:
    PageControl* carousel = nullptr;
    bool firstEntry = true;
    engine::ParticleSystem* selectionParticle = nullptr;
};
