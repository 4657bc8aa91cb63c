// The game as the engine knows it: one object with hooks for launch, background and foreground.
#pragma once

#include <memory>

namespace engine {

class Application {
public:
    virtual ~Application() = default;

    // Keeps the application for the rest of the process and calls its launch hook.
    static bool run(std::unique_ptr<Application> application);

    // For the host. Both do nothing before run.
    static void enterBackground();
    static void enterForeground();

protected:
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
};

}  // namespace engine
