/*
 * Provides touch handlers that turn their callbacks into lines of text, so that tests can compare
 * a whole dispatch with a list of strings. A targeted recorder writes the id of its single touch,
 * and its answer to Began can be set; a standard recorder writes one line for a whole set.
 * Handlers given the same log reveal their serving order.
 */
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/input/touch_delegate.h"

namespace milkatos::test {

// Writes "<name>.<phase>[:<touch id>...]" for every callback it receives into a shared log.
struct RecordingTargeted : engine::TargetedTouchDelegate {
    RecordingTargeted(std::vector<std::string>* log, std::string name, bool claims = true)
        : log(log), name(std::move(name)), claims(claims) {}
    bool onTouchBegan(engine::Touch* t) override {
        write("began", t);
        // Runs before claims is returned, so the hook can still decide the answer for this very
        // touch.
        if (onBegan) onBegan(t);
        return claims;
    }
    void onTouchMoved(engine::Touch* t) override { write("moved", t); }
    void onTouchEnded(engine::Touch* t) override { write("ended", t); }
    void onTouchCancelled(engine::Touch* t) override { write("cancelled", t); }
    void write(const char* phase, engine::Touch* t) {
        log->push_back(name + "." + phase + ":" + std::to_string(t->getID()));
    }

    // Borrowed from the test, so it must outlive the last callback.
    std::vector<std::string>* log;
    std::string name;
    bool claims;
    std::function<void(engine::Touch*)> onBegan;
};

struct RecordingStandard : engine::StandardTouchDelegate {
    RecordingStandard(std::vector<std::string>* log, std::string name)
        : log(log), name(std::move(name)) {}
    void onTouchesBegan(const engine::TouchSet& s) override { write("began", s); }
    void onTouchesMoved(const engine::TouchSet& s) override { write("moved", s); }
    void onTouchesEnded(const engine::TouchSet& s) override { write("ended", s); }
    void onTouchesCancelled(const engine::TouchSet& s) override { write("cancelled", s); }
    void write(const char* phase, const engine::TouchSet& set) {
        // Touches 1 and 2 in one set give "multi.began:1:2", in the set's own order.
        std::string line = name + "." + phase;
        for (const engine::Touch* t : set) {
            line += ':';
            line += std::to_string(t->getID());
        }
        log->push_back(line);
    }

    std::vector<std::string>* log;
    std::string name;
};

}  // namespace milkatos::test
