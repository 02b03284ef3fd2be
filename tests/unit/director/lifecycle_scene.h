/*
 * Gives the director tests a scene whose life can be read from a log. Each callback writes its
 * line first and only then calls engine::Scene, so the scene's own line stands ahead of whatever
 * the base call sets off.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/director.h"
#include "engine/scene/scene.h"

namespace milkatos::test {

// Records "<frame> <name>.<callback>" for each lifecycle callback and its own destruction.
struct LifecycleScene : engine::Scene {
    // Borrowed from the test and not owned. It stays null until init() has run, and write() then
    // does nothing, so a scene that was never initialised can still be destroyed.
    std::vector<std::string>* log = nullptr;
    std::string name;

    using engine::Scene::init;
    bool init(std::vector<std::string>* l, std::string n) {
        log = l;
        name = std::move(n);
        return Scene::init();
    }
    ~LifecycleScene() override { write("deleted"); }
    void onEnter() override {
        write("enter");
        Scene::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        write("entered");
        Scene::onEnterTransitionDidFinish();
    }
    void onExitTransitionDidStart() override {
        write("exitStarted");
        Scene::onExitTransitionDidStart();
    }
    void onExit() override {
        write("exit");
        Scene::onExit();
    }
    void cleanup() override {
        write("cleanup");
        Scene::cleanup();
    }
    void write(const char* what) {
        if (log) {
            log->push_back(std::to_string(engine::Director::shared().getFrameCount()) + " " + name +
                           "." + what);
        }
    }
};

}  // namespace milkatos::test
