#pragma once

#include "engine/core/Application.h"

namespace hosts {

/// What the hosts start while the game's own application object is not built
/// in: the view and design resolution as the game sets them, and one orange
/// screen with a labelled square named "standin_button" that logs its taps.
class StandInApplication : public engine::Application {
public:
    bool launchFinished() override;
    void didEnterBackground() override;
    void willEnterForeground() override;
};

}  // namespace hosts
