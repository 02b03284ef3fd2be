#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "hosts/desktop/monkey.h"

namespace {

using desktop::ScriptStep;
using Kind = ScriptStep::Kind;
using Phase = engine::TouchDispatcher::Phase;

std::vector<ScriptStep> play(uint32_t seed, int gestures) {
    desktop::Monkey monkey(seed);
    std::vector<ScriptStep> all;
    for (int i = 0; i < gestures; ++i) {
        const std::vector<ScriptStep> g = monkey.nextGesture();
        all.insert(all.end(), g.begin(), g.end());
    }
    return all;
}

TEST(Monkey, GivesTheSameGesturesForTheSameSeedAndOthersForAnother) {
    EXPECT_EQ(play(7, 300), play(7, 300));
    EXPECT_NE(play(7, 300), play(8, 300));
}

TEST(Monkey, UsesEveryKindOfInput) {
    std::set<Kind> kinds;
    std::set<int> fingers;
    for (const ScriptStep& s : play(1, 2000)) {
        kinds.insert(s.kind);
        if (s.kind == Kind::Touch) fingers.insert(s.finger);
    }
    EXPECT_EQ(kinds, (std::set<Kind>{Kind::Frames, Kind::Touch, Kind::Accel, Kind::Back}));
    EXPECT_GE(fingers.size(), 4u);
}

TEST(Monkey, AdvancesTimeInEveryGestureAndLiftsEveryFingerItPutsDown) {
    desktop::Monkey monkey(42);
    for (int i = 0; i < 2000; ++i) {
        uint64_t frames = 0;
        std::set<int> down;
        for (const ScriptStep& s : monkey.nextGesture()) {
            if (s.kind == Kind::Frames) frames += s.frames;
            if (s.kind != Kind::Touch) continue;
            EXPECT_GE(s.x, 0);
            EXPECT_LE(s.x, 320);
            EXPECT_GE(s.y, 0);
            EXPECT_LE(s.y, 480);
            if (s.phase == Phase::Began) {
                EXPECT_TRUE(down.insert(s.finger).second);
            } else if (s.phase == Phase::Moved) {
                EXPECT_TRUE(down.count(s.finger));
            } else {
                EXPECT_EQ(down.erase(s.finger), 1u);
            }
        }
        EXPECT_GT(frames, 0u) << "gesture " << i;
        EXPECT_TRUE(down.empty()) << "gesture " << i;
    }
}

}  // namespace
