#pragma once

#include "engine/core/Application.h"

/// The game's application object: made once by the start-up hook; on launch
/// it sets up the view, the random generator, the design resolution, the
/// sound volumes and the ads, and shows the logo screen without a fade.
class CupcakeApplication : public engine::Application {
public:
    bool launchFinished() override;
    /// Stops the frame loop, then pauses the music.
    void didEnterBackground() override;
    /// Restarts the frame loop, asks for a full-screen ad, then resumes the music.
    void willEnterForeground() override;
};
