/*
 * Tests the time attack clock and the total shown at the end of a run. The clock is the static
 * RunState::timeAttackTime in seconds, which grows with the frames while the stage is in a playing
 * state and must freeze at the clear. The second fixture skips the play: it sets the clock and the
 * stored best, puts the last stage into the total state and looks at the dialog, the save data and
 * the reported score.
 */
#include <string>

#include "game/framework/run_state.h"
#include "game/ui/clear_time_dialog.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
constexpr const char* kBestKey = "BoardTimeAttack000";
constexpr const char* kBestReport = "GameActivity.reportScore BoardTimeAttack000";
}  // namespace

class TimeAttackClock : public StageTest {};

TEST_F(TimeAttackClock, AddsTheElapsedTimeInStatesOneToOneHundredOnly) {
    struct Case {
        int state;
        bool runs;
    };
    // The limits are tested from both sides: 1 and 100 run, 0 and 101 do not.
    const Case cases[] = {{0, false},   {1, true},    {2, true},   {100, true},
                          {101, false}, {103, false}, {105, false}};
    Stage00* stage = addStage(0);
    frames(1);
    for (const Case& c : cases) {
        stage->state = c.state;
        stage->phase = 1;
        // The clock is static and keeps its value between cases, so it is zeroed before each
        // measurement.
        RunState::timeAttackTime = 0;
        frames(60);
        if (c.runs) {
            // Sixty frames add up to about one second; the tolerance is one and a half frames, or
            // 0.025 s.
            EXPECT_NEAR(RunState::timeAttackTime, 1.0, 1.5 / 60) << "state " << c.state;
        } else {
            EXPECT_EQ(RunState::timeAttackTime, 0.0) << "state " << c.state;
        }
    }
}

TEST_F(TimeAttackClock, StopsAtTheClearAndStaysStoppedWhileTheResultIsShown) {
    Stage00* stage = addStage(0);
    stage->startGame();
    frames(30);
    const double atClear = RunState::timeAttackTime;
    EXPECT_GT(atClear, 0.0);
    stage->setState(Game::kStateCleared);
    ASSERT_TRUE(framesUntil([&] { return stage->phase == 3; }));
    frames(120);
    // Exact equality is intended: a single further addition during the 120 frames would break it.
    EXPECT_EQ(RunState::timeAttackTime, atClear);
}

class TimeAttackTotal : public StageTest {
  protected:
    // Shows the total of a run that took `seconds`, with `best` stored before (0: none yet).
    ClearTimeDialog* showTotal(double seconds, long long best) {
        resetSaveData();
        // The old best is written before captureEvents, so this write is not counted among the
        // save events a test checks.
        SaveData::sharedSaveData()->setLongLongForKey(kBestKey, best);
        RunState::isTimeAttacking = true;
        RunState::timeAttackTime = seconds;
        captureEvents();
        Stage00* stage = addStage(Game::kLastStageIndex);
        stage->setState(Game::kStateTimeAttackTotal);
        frames(1);
        EXPECT_EQ(stage->phase, 1);
        return childOfType<ClearTimeDialog>(stage);
    }
    long long storedBest() { return SaveData::sharedSaveData()->getLongLongForKey(kBestKey); }
};

TEST_F(TimeAttackTotal, IsInCentisecondsCappedAtFiveDigits) {
    struct Case {
        double seconds;
        long long total;
    };
    // Seconds times 100, with fractions dropped: 0.004 s gives 0. From 1000 s on the total would
    // need six digits, so it stays at 99999.
    for (const Case& c : {Case{75.25, 7525}, Case{999.99, 99999}, Case{1000, 99999},
                          Case{123456.5, 99999}, Case{0.004, 0}}) {
        ClearTimeDialog* dialog = showTotal(c.seconds, 0);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getTime(), c.total) << c.seconds << " s";
        // A stored 0 means no best yet, so the total is expected in the store as well.
        EXPECT_EQ(storedBest(), c.total) << c.seconds << " s";
        dialog->getParent()->removeFromParent();
    }
}

TEST_F(TimeAttackTotal, ReplacesTheBestOnlyWhenSmaller) {
    struct Case {
        long long best;
        double seconds;
        long long bestAfter;
        bool reported;
    };
    // An equal time does not replace the best: 12.25 s against 1225 changes nothing. In the last
    // case 2000 s is capped to 99999 first and then only equals the stored best.
    const Case cases[] = {
        {0, 12.25, 1225, true},     {1500, 12.25, 1225, true},   {1225, 12.25, 1225, false},
        {1000, 12.25, 1000, false}, {99999, 2000, 99999, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("best " + std::to_string(c.best) + ", run " + std::to_string(c.seconds) +
                     " s");
        ClearTimeDialog* dialog = showTotal(c.seconds, c.best);
        EXPECT_EQ(storedBest(), c.bestAfter);
        EXPECT_EQ(countEvents(kBestReport), c.reported ? 1 : 0);
        EXPECT_EQ(countEvents(std::string("save ") + kBestKey), c.reported ? 1 : 0);
        if (c.reported) {
            // The same event is counted again with its value, so the reported score must be the
            // new best.
            EXPECT_EQ(countEvents(std::string(kBestReport) + " " + std::to_string(c.bestAfter)), 1);
        }
        ASSERT_NE(dialog, nullptr);
        dialog->getParent()->removeFromParent();
    }
}
