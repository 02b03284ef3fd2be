#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "hosts/desktop/window/window_fingers.h"

// The window's fingers with every event they send kept in order.
struct FingerEvent {
    engine::TouchDispatcher::Phase phase;
    int id;
    engine::Point at;
    bool operator==(const FingerEvent&) const = default;
};

class WindowFingerEvents : public ::testing::Test {
  protected:
    std::vector<FingerEvent> events;
    desktop::WindowFingers fingers{
        [this](engine::TouchDispatcher::Phase phase, int id, engine::Point at) {
            events.push_back({phase, id, at});
        }};
};
