#pragma once

namespace engine {

/// The game's application object: made once by the host (the start-up hook),
/// told when launching has finished and when the app goes to the background
/// and comes back. Hosts reach it through `getInstance()`.
class Application {
public:
    Application();
    virtual ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// The live application object, or null.
    static Application* getInstance();

    /// Sets up the view and shows the first scene; false ends the start.
    virtual bool launchFinished() = 0;
    virtual void didEnterBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace engine
