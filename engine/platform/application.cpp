/*
 * Registers the one live application for shared() and launches it once.
 */
#include "engine/platform/application.h"

#include <cassert>

namespace engine {
namespace {
Application* g_application = nullptr;
}

Application::Application() {
    assert(!g_application && "only one Application may exist at a time");
    g_application = this;
}

Application::~Application() {
    if (g_application == this) g_application = nullptr;
}

Application* Application::shared() {
    return g_application;
}

bool Application::run() {
    if (launched_) return true;
    // Set before the callback, so a nested run() during launch returns true without launching
    // again.
    launched_ = true;
    return applicationDidFinishLaunching();
}

}  // namespace engine
