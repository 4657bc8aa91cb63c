/*
 * Holds the one application and passes the host's launch, background and foreground calls to its
 * hooks.
 */
#include "engine/scene/Application.h"

#include "engine/core/NeverDestroyed.h"

namespace engine {
namespace {

std::unique_ptr<Application>& running() {
    static auto& application = neverDestroyed<std::unique_ptr<Application>>();
    return application;
}

}  // namespace

bool Application::run(std::unique_ptr<Application> application) {
    // Stored before the launch hook runs, so calls that arrive during launch already find it.
    running() = std::move(application);
    return running()->onLaunch();
}

void Application::enterBackground() {
    if (running()) {
        running()->onEnterBackground();
    }
}

void Application::enterForeground() {
    if (running()) {
        running()->onEnterForeground();
    }
}

}  // namespace engine
