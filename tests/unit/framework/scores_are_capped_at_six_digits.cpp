/*
 * Tests the limits of a stage's score, 999999 at the top and the smallest long long at the bottom,
 * and the neutral values of its failure fields.
 */
#include <climits>

#include "support/stage_fixture.h"

using milkatos::test::StageTest;

class StageScore : public StageTest {};

TEST_F(StageScore, SetAndAddStoreAtMost999999AndKeepNegativeValues) {
    Stage00* stage = addStage(0);
    EXPECT_EQ(stage->getScore(), 0);
    struct Case {
        long long value;
        long long stored;
    };
    for (const Case& c : {Case{1000000, 999999}, Case{999999, 999999}, Case{42, 42}, Case{-5, -5},
                          Case{LLONG_MAX, 999999}}) {
        stage->setScore(c.value);
        EXPECT_EQ(stage->getScore(), c.stored) << c.value;
    }
    stage->setScore(999990);
    stage->addScore(100);
    EXPECT_EQ(stage->getScore(), 999999);
    // The sum starts from the stored 999999 and not from the uncapped 1000090, hence -1.
    stage->addScore(-1000000);
    EXPECT_EQ(stage->getScore(), -1);
    stage->addScore(LLONG_MAX);
    EXPECT_EQ(stage->getScore(), 999999);
    // Adding -2 to LLONG_MIN + 1 would overflow, which is undefined for signed numbers, so the
    // addition has to check the range before it adds.
    stage->setScore(LLONG_MIN + 1);
    stage->addScore(-2);
    EXPECT_EQ(stage->getScore(), LLONG_MIN) << "saturates instead of wrapping";
}

TEST_F(StageScore, TheFailureFieldsStayAtTheirNeutralValues) {
    Stage00* stage = addStage(0);
    EXPECT_FALSE(stage->getGameOver());
    EXPECT_FALSE(stage->getSuddendeathMode());
    EXPECT_EQ(stage->getGameOverReason(), 0);
    EXPECT_FALSE(stage->checkGameClear());
    EXPECT_FALSE(stage->getIsNextStage());
}
