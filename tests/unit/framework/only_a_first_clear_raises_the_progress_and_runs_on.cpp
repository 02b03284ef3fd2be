/*
 * Tests the reporting step that ends a cleared stage, and what becomes of the items and the
 * inventory observer when a stage is left. reportClear() puts a stage straight into the reporting
 * state, past the letters and dialogs, and runs one frame. Progress is read from the shared save
 * data, and the reports from the captured events.
 */
#include <string>

#include "game/framework/run_state.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
constexpr const char* kProgressKey = "BoardStageProgress";
constexpr const char* kProgressReport = "GameActivity.reportScore BoardStageProgress";
}  // namespace

class ClearReport : public StageTest {
  protected:
    // Runs the reporting step of a cleared stage.
    Stage00* reportClear(int stageIndex) {
        Stage00* stage = addStage(stageIndex);
        stage->startGame();
        // The reporting step also serves failed stages, so the stage has to be marked as cleared
        // before it gets there.
        stage->setGameClear(true);
        stage->setState(Game::kStateReporting);
        frames(1);
        return stage;
    }
};

TEST_F(ClearReport, ProgressIsReportedAndStoredOnlyFromTheFirstUnclearedStage) {
    struct Case {
        int stageIndex;
        int progressBefore;
        bool timeAttack;
        int progressAfter;
        bool reported;
        bool isNextStage;
    };
    // A clear is reported when the stage index is not below the progress, which then becomes index
    // + 1: index 9 with progress 3 gives 10. Index 2 with progress 5 is a repeat, so the progress
    // stays at 5 and the game runs on to the next stage only in a time attack.
    const Case cases[] = {
        {0, 0, false, 1, true, true}, {6, 6, false, 7, true, true},  {2, 5, false, 5, false, false},
        {2, 5, true, 5, false, true}, {9, 3, false, 10, true, true}, {39, 39, true, 40, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage index " + std::to_string(c.stageIndex) + ", progress " +
                     std::to_string(c.progressBefore));
        SaveData::sharedSaveData()->setIntegerForKey(kProgressKey, c.progressBefore);
        RunState::isTimeAttacking = c.timeAttack;
        captureEvents();
        Stage00* stage = reportClear(c.stageIndex);
        EXPECT_EQ(stage->state, Game::kStateFinished);
        EXPECT_EQ(SaveData::sharedSaveData()->getIntegerForKey(kProgressKey), c.progressAfter);
        const std::string report =
            std::string(kProgressReport) + " " + std::to_string(c.progressAfter);
        // The first count would catch a report with a wrong score, and the second makes sure that
        // the one report carries the right score.
        EXPECT_EQ(countEvents(kProgressReport), c.reported ? 1 : 0);
        EXPECT_EQ(countEvents(report), c.reported ? 1 : 0);
        EXPECT_EQ(stage->getIsNextStage(), c.isNextStage);
        EXPECT_EQ(delegate.last, stage);
        stage->removeFromParent();
    }
}

TEST_F(ClearReport, ItemsGainedAreKeptOnAClear) {
    Inventory::sharedInstance()->addItem(2);
    Stage00* stage = reportClear(0);
    stage->removeFromParent();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 2);
}

TEST_F(ClearReport, ItemsGainedAreDroppedWhenTheStageIsLeftUnsolved) {
    Inventory::sharedInstance()->addItem(1);
    // The commit divides the two items: item 1 survives leaving the stage, while item 3, added
    // after it, is dropped and its slot reads -1 again.
    Inventory::sharedInstance()->commit();
    Stage00* stage = addStage(0);
    stage->startGame();
    Inventory::sharedInstance()->addItem(3);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), 3);
    stage->removeFromParent();
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), 1);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), -1);
}

TEST_F(ClearReport, LeavingStopsTheStageObservingTheInventory) {
    // The RefPtr keeps the stage alive after it is removed, so it is leaving, and not destruction,
    // that has to end the observing.
    engine::RefPtr<Stage00> stage = addStage(0);
    stage->removeFromParent();
    EXPECT_FALSE(engine::NotificationCenter::shared().hasObserver(stage.get(),
                                                                  Inventory::kUpdateNotification));
}

TEST_F(ClearReport, AStageThatNeverEnteredStopsObservingWhenDestroyed) {
    {
        // This stage is not added to a scene, so its destruction is the only chance to stop
        // observing. Draining the pool lets go of the reference held there, and the end of the
        // block drops the last one.
        engine::RefPtr<Stage00> stage = engine::create<Stage00>(host, 0);
        EXPECT_TRUE(engine::NotificationCenter::shared().hasObserver(
            stage.get(), Inventory::kUpdateNotification));
        engine::AutoreleasePool::shared().drain();
    }
    Inventory::sharedInstance()->addItem(1);
    EXPECT_EQ(engine::NotificationCenter::shared().observerCount(), 0u);
}
