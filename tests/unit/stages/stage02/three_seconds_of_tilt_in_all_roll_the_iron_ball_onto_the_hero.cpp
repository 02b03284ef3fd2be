/*
 * Feeds accelerometer readings to the shared director and checks how the second stage adds up the
 * time spent tilted towards the hero. Three seconds in total, not necessarily in one hold, start
 * the ball rolling. The audio log then gives the id of the looping roll sound, which must be
 * stopped when the ball has done its work, when the stage leaves or when it is removed.
 */
#include "engine/audio/null/null_audio.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage02/stage02.h"
#include "support/stage_play_test.h"

using milkatos::test::StagePlayTest;
using milkatos::test::testAudio;

namespace {
void tiltTowardsTheHero() {
    // Gravity split evenly between two axes: 0.7071 on each gives a reading of length 1.
    engine::Director::shared().setAccelerometerReading(-0.7071, -0.7071, 0);
}
void lieFlat() {
    engine::Director::shared().setAccelerometerReading(0, 0, -1);
}

// The id of the last looping play of the iron ball, 0 when none.
unsigned ironBallLoop() {
    // Later matches overwrite earlier ones, so the whole log is walked and the last id wins.
    unsigned id = 0;
    for (const auto& call : testAudio().calls()) {
        if (call.what == "loop" && call.path.find("se_ironball") != std::string::npos) id = call.id;
    }
    return id;
}

bool stopped(unsigned id) {
    for (const auto& call : testAudio().calls()) {
        if (call.what == "stop" && call.id == id) return true;
    }
    return false;
}
}  // namespace

class TiltingStage2 : public StagePlayTest {};

TEST_F(TiltingStage2, TwoHoldsOfOnePointSixSecondsRollTheBallOntoTheHero) {
    Stage2* stage = play<Stage2>();
    EXPECT_EQ(stage->getIronBall()->getPosition(), engine::Point(384, 255));
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 190));
    lieFlat();
    frames(30);
    tiltTowardsTheHero();
    frames(96);
    lieFlat();
    frames(60);
    // The filtered reading turns some frames after the device, both ways.
    EXPECT_NEAR(stage->getTiltTime(), 92 / 60.0f, 1e-4);
    // 92 counted frames are short of the 180 that make three seconds, and the level pause neither
    // added to them nor reset them.
    EXPECT_EQ(stage->phase, Stage2::kPhaseTilting);
    tiltTowardsTheHero();
    // Only 88 more counted frames are needed, so 96 leave room for the lag of the filter.
    frames(96);
    lieFlat();
    frames(10);
    EXPECT_EQ(stage->phase, Stage2::kPhaseBallRolling);
    EXPECT_EQ(countEvents("sound se_ironball loop"), 1);

    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(stage->getIronBall()->getPosition(), engine::Point(160, 255));
    EXPECT_EQ(stage->getHero()->getScale(), 0);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_TRUE(stopped(ironBallLoop()));
}

TEST_F(TiltingStage2, HeldLevelOrTheOtherWayNeverMovesTheBall) {
    Stage2* stage = play<Stage2>();
    lieFlat();
    frames(300);
    // The same tilt mirrored in x; like the other two readings it is held for five seconds, longer
    // than the ball would need.
    engine::Director::shared().setAccelerometerReading(0.7071, -0.7071, 0);
    frames(300);
    engine::Director::shared().setAccelerometerReading(0, -1, 0);
    frames(300);
    EXPECT_EQ(stage->getTiltTime(), 0);
    EXPECT_EQ(stage->phase, Stage2::kPhaseTilting);
    EXPECT_EQ(stage->getIronBall()->getPosition(), engine::Point(384, 255));
}

TEST_F(TiltingStage2, CountsNothingBeforeTheFirstSample) {
    Stage2* stage = play<Stage2>();
    frames(30);
    EXPECT_EQ(stage->getTiltTime(), 0);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}

TEST_F(TiltingStage2, LeavingWhileTheBallRollsStopsItsSound) {
    Stage2* stage = play<Stage2>();
    tiltTowardsTheHero();
    frames(200);
    ASSERT_EQ(stage->phase, Stage2::kPhaseBallRolling);
    const unsigned id = ironBallLoop();
    ASSERT_NE(id, 0u);
    // Checked first, so that the stop found below can only come from the exit.
    EXPECT_FALSE(stopped(id));
    stage->onExitTransitionDidStart();
    EXPECT_TRUE(stopped(id));
}

TEST_F(TiltingStage2, RemovedWhileTheBallRollsStopsItsSoundToo) {
    Stage2* stage = play<Stage2>();
    tiltTowardsTheHero();
    frames(200);
    const unsigned id = ironBallLoop();
    ASSERT_NE(id, 0u);
    stage->removeFromParent();
    EXPECT_TRUE(stopped(id));
}
