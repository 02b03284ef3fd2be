#include "hosts/desktop/script/monkey.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "hosts/desktop/script/gesture_steps.h"

namespace desktop {
namespace {
using Phase = engine::TouchDispatcher::Phase;

constexpr double kWidth = 320, kHeight = 480;  // design points

// The stage's top buttons: back to the stage select at the left, share and more games at the
// right, their centres at y 408.
bool onTopButtons(double x, double y) {
    constexpr double kBottom = 380, kTop = 436, kLeftEnd = 52, kRightStart = 228;
    return y >= kBottom && y <= kTop && (x <= kLeftEnd || x >= kRightStart);
}
}  // namespace

Monkey::Monkey(uint32_t seed, Reach reach) : generator_(seed), reach_(reach) {}

// Written out by hand rather than with std::uniform_*_distribution, whose results differ
// between standard libraries: a seed must replay the same gestures everywhere.
double Monkey::uniform(double low, double high) {
    const double unit = static_cast<double>(generator_()) / 4294967296.0;
    return low + (high - low) * unit;
}

int Monkey::whole(int low, int high) {
    const uint32_t span = static_cast<uint32_t>(high - low + 1);
    return low + static_cast<int>(generator_() % span);
}

double Monkey::pointX() {
    return std::round(uniform(0, kWidth));
}
double Monkey::pointY() {
    return std::round(uniform(0, kHeight));
}

std::pair<double, double> Monkey::startPoint() {
    for (;;) {
        const double x = pointX(), y = pointY();
        if (reach_ == Reach::WholeGame || !onTopButtons(x, y)) return {x, y};
    }
}

std::vector<ScriptStep> Monkey::nextGesture() {
    std::vector<ScriptStep> out;
    const int roll = whole(0, 99);
    if (roll < 34) {
        taps(out);
    } else if (roll < 56) {
        drag(out);
    } else if (roll < 66) {
        fingers(out);
    } else if (roll < 72) {
        pinch(out);
    } else if (roll < 82) {
        tilt(out);
    } else if (roll < 94) {
        pause(out);
    } else if (roll < 96) {
        focusLoss(out);
    } else if (reach_ == Reach::InStage) {
        pause(out);
    } else {
        out.push_back(ScriptStep::back());
        out.push_back(ScriptStep::advance(static_cast<uint64_t>(whole(1, 30))));
    }
    return out;
}

void Monkey::taps(std::vector<ScriptStep>& out) {
    const auto [x, y] = startPoint();
    const int count = whole(0, 4) == 0 ? whole(2, 4) : 1;
    for (int i = 0; i < count; ++i) appendTap(out, x, y);
    out.push_back(ScriptStep::advance(static_cast<uint64_t>(whole(0, 20))));
}

void Monkey::drag(std::vector<ScriptStep>& out) {
    // One draw after the other: the order of a call's arguments is the compiler's choice.
    const auto [x, y] = startPoint();
    const double toX = pointX(), toY = pointY();
    appendDrag(out, x, y, toX, toY, uniform(0.05, 1.2));
    // Now and then the focus goes mid-drag, as a call comes in under a finger: the window cancels
    // the finger, and what the drag still sends for it must be ignored.
    if (whole(0, 19) == 0) {
        const auto at = out.begin() + whole(1, static_cast<int>(out.size()) - 1);
        out.insert(at, {ScriptStep::focus(false), ScriptStep::focus(true)});
    }
}

void Monkey::fingers(std::vector<ScriptStep>& out) {
    const int count = whole(2, 5);
    std::vector<std::pair<double, double>> at;
    for (int f = 0; f < count; ++f) {
        at.push_back(startPoint());
        out.push_back(ScriptStep::touch(Phase::Began, f, at[f].first, at[f].second));
        if (whole(0, 1)) out.push_back(ScriptStep::advance(static_cast<uint64_t>(whole(1, 6))));
    }
    const int frames = whole(1, 60);
    for (int i = 0; i < frames; ++i) {
        for (int f = 0; f < count; ++f) {
            if (whole(0, 2) != 0) continue;
            at[f].first = std::clamp(at[f].first + std::round(uniform(-12, 12)), 0.0, kWidth);
            at[f].second = std::clamp(at[f].second + std::round(uniform(-12, 12)), 0.0, kHeight);
            out.push_back(ScriptStep::touch(Phase::Moved, f, at[f].first, at[f].second));
        }
        out.push_back(ScriptStep::advance(1));
    }
    for (int f = count - 1; f >= 0; --f) {
        out.push_back(ScriptStep::touch(Phase::Ended, f, at[f].first, at[f].second));
        if (whole(0, 1)) out.push_back(ScriptStep::advance(1));
    }
    out.push_back(ScriptStep::advance(1));
}

void Monkey::pinch(std::vector<ScriptStep>& out) {
    // Both fingers stay on the screen, as they must on a device.
    auto [cx, cy] = startPoint();
    // Side by side, the fingers may reach a top button that the centre misses.
    if (reach_ == Reach::InStage && onTopButtons(0, cy)) cy = 379;
    const double widest = 2 * std::min(cx, kWidth - cx);
    // One draw after the other, as in drag, in the order the recorded seeds were made with.
    const double seconds = uniform(0.1, 1.0);
    const double to = std::round(uniform(0, widest));
    const double from = std::round(uniform(0, widest));
    appendPinch(out, cx, cy, from, to, seconds);
}

void Monkey::tilt(std::vector<ScriptStep>& out) {
    switch (whole(0, 5)) {
        case 0:
            out.push_back(ScriptStep::accel(0, 0, -1));
            break;  // flat
        case 1:
            out.push_back(ScriptStep::accel(0, 1, 0));
            break;  // upside down
        case 2:
            out.push_back(ScriptStep::accel(-0.87, -0.5, 0));
            break;
        case 3:
            out.push_back(ScriptStep::accel(0.87, -0.5, 0));
            break;
        default: {
            // A shake: a few frames of strong readings, then a calm one.
            const int frames = whole(2, 12);
            for (int i = 0; i < frames; ++i) {
                const double z = uniform(-2, 2), y = uniform(-2, 2), x = uniform(-2, 2);
                out.push_back(ScriptStep::accel(x, y, z));
                out.push_back(ScriptStep::advance(1));
            }
            const double y = uniform(-1, 1), x = uniform(-1, 1);
            out.push_back(ScriptStep::accel(x, y, -1));
        }
    }
    out.push_back(ScriptStep::advance(static_cast<uint64_t>(whole(1, 40))));
}

void Monkey::pause(std::vector<ScriptStep>& out) {
    out.push_back(ScriptStep::advance(static_cast<uint64_t>(whole(1, 90))));
}

// The focus comes back in the same frame: a run whose clock stops while the game is away must
// still reach its end.
void Monkey::focusLoss(std::vector<ScriptStep>& out) {
    out.push_back(ScriptStep::focus(false));
    out.push_back(ScriptStep::focus(true));
    out.push_back(ScriptStep::advance(static_cast<uint64_t>(whole(1, 30))));
}

std::vector<ScriptStep> Monkey::liftsAfter(const std::vector<ScriptStep>& gesture, size_t played) {
    std::vector<std::optional<ScriptStep>> down;
    for (size_t i = 0; i < std::min(played, gesture.size()); ++i) {
        const ScriptStep& step = gesture[i];
        if (step.kind != ScriptStep::Kind::Touch || step.finger < 0) continue;
        const size_t finger = static_cast<size_t>(step.finger);
        if (down.size() <= finger) down.resize(finger + 1);
        const bool stillDown = step.phase == Phase::Began || step.phase == Phase::Moved;
        down[finger] = stillDown ? std::optional<ScriptStep>(step) : std::nullopt;
    }
    std::vector<ScriptStep> lifts;
    for (const std::optional<ScriptStep>& finger : down) {
        if (finger)
            lifts.push_back(ScriptStep::touch(Phase::Ended, finger->finger, finger->x, finger->y));
    }
    return lifts;
}

}  // namespace desktop
