/*
 * Plays the Monkey, a seeded source of random gestures, and checks rules that must hold whatever
 * it picks. A gesture is a list of script steps, and the tests walk through hundreds or thousands
 * of them, keeping a set of the fingers that are down. The seeds are fixed, so a failure comes
 * back on the next run.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "hosts/desktop/script/monkey.h"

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
    // Each call builds a fresh Monkey, so equal lists show that the gestures depend on the seed
    // and on no state left from before.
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
    // The sets must be equal, so this also shows that no Quit or Solve step turns up, which would
    // end or change a run.
    EXPECT_EQ(kinds, (std::set<Kind>{Kind::Frames, Kind::Touch, Kind::Accel, Kind::Back,
                                     Kind::Unfocus, Kind::Focus}));
    EXPECT_GE(fingers.size(), 4u);
}

TEST(Monkey, AdvancesTimeInEveryGestureAndLiftsEveryFingerItPutsDown) {
    desktop::Monkey monkey(42);
    for (int i = 0; i < 2000; ++i) {
        uint64_t frames = 0;
        // The set starts empty for each gesture, since no finger may stay down from one to the
        // next.
        std::set<int> down;
        for (const ScriptStep& s : monkey.nextGesture()) {
            if (s.kind == Kind::Frames) frames += s.frames;
            if (s.kind != Kind::Touch) continue;
            EXPECT_GE(s.x, 0);
            EXPECT_LE(s.x, 320);
            EXPECT_GE(s.y, 0);
            EXPECT_LE(s.y, 480);
            if (s.phase == Phase::Began) {
                // The insert fails if the finger is already down, which catches a second press
                // without a lift between.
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

// The game goes away and comes back within the gesture and the frame, so a clock that stops while
// it is away still runs on; some focus losses come in the middle of a drag.
TEST(Monkey, RegainsEveryFocusItLosesInTheSameFrame) {
    desktop::Monkey monkey(5);
    int midDrag = 0;
    for (int i = 0; i < 3000; ++i) {
        const std::vector<ScriptStep> g = monkey.nextGesture();
        for (size_t s = 0; s < g.size(); ++s) {
            if (g[s].kind != Kind::Unfocus) continue;
            // ASSERT stops the test here, as the next line would otherwise read past the end of
            // the gesture.
            ASSERT_LT(s + 1, g.size());
            EXPECT_EQ(g[s + 1].kind, Kind::Focus);
            if (s > 0 && g[s - 1].kind != Kind::Frames) ++midDrag;
        }
    }
    // Without this count the test would also pass if focus were never lost next to a touch.
    EXPECT_GT(midDrag, 0);
}

// Wherever the end of a run cuts a gesture, the lifts it is given leave no finger down.
TEST(Monkey, AGestureCutAnywhereIsGivenTheLiftsOfTheFingersStillDown) {
    desktop::Monkey monkey(11);
    for (int i = 0; i < 300; ++i) {
        const std::vector<ScriptStep> g = monkey.nextGesture();
        // The cuts run from 0, where nothing was played and no lift is due, up to the whole
        // gesture.
        for (size_t cut = 0; cut <= g.size(); ++cut) {
            std::set<int> down;
            std::vector<ScriptStep> played(g.begin(), g.begin() + static_cast<long>(cut));
            for (const ScriptStep& lift : desktop::Monkey::liftsAfter(g, cut)) {
                EXPECT_EQ(lift.phase, Phase::Ended);
                played.push_back(lift);
            }
            for (const ScriptStep& s : played) {
                if (s.kind != Kind::Touch) continue;
                if (s.phase == Phase::Began || s.phase == Phase::Moved) {
                    down.insert(s.finger);
                } else {
                    // A lift for a finger that isn't down fails here, so liftsAfter may neither
                    // forget a finger nor lift one twice.
                    EXPECT_EQ(down.erase(s.finger), 1u) << "gesture " << i << " cut at " << cut;
                }
            }
            EXPECT_TRUE(down.empty()) << "gesture " << i << " cut at " << cut;
        }
    }
}

}  // namespace
