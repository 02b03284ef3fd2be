/*
 * Checks how the best time attack time appears on the stage select. It is saved in hundredths of a
 * second under BoardTimeAttack000 and split over two NumberCounter children, seconds first and
 * then hundredths. The counters appear only when a time is stored and the progress has reached 40.
 */
#include <gtest/gtest.h>

#include "engine/scene/sprite.h"
#include "game/ui/number_counter.h"
#include "unit/scenes/stage_select_screen.h"

namespace {

class BestTime : public StageSelectTest {
  protected:
    // Keeps the order of the layer's children, which the tests rely on to tell the seconds at 0
    // from the hundredths at 1.
    std::vector<NumberCounter*> counters(StageSelectLayer* select) {
        std::vector<NumberCounter*> found;
        for (engine::Node* child : select->getChildren()) {
            if (auto* counter = dynamic_cast<NumberCounter*>(child)) found.push_back(counter);
        }
        return found;
    }
};

TEST_F(BestTime, AllStagesClearedShowTheTimeAttackButtonAndTheBest) {
    save().setLongLongForKey("BoardTimeAttack000", 12345);
    StageSelectLayer* select = openSelect(40);
    EXPECT_TRUE(select->getTimeAttackButton()->isVisible());
    const std::vector<NumberCounter*> shown = counters(select);
    ASSERT_EQ(shown.size(), 2u);
    // 12345 hundredths is 123.45 seconds: 12345 / 100 = 123, with 45 left over.
    EXPECT_EQ(shown[0]->getValue(), 123);
    EXPECT_EQ(shown[1]->getValue(), 45);
    EXPECT_FLOAT_EQ(shown[0]->getPositionX(), 166);
    EXPECT_FLOAT_EQ(shown[1]->getPositionX(), 212);
    EXPECT_FLOAT_EQ(shown[0]->getPositionY(), 64);
    EXPECT_EQ(shown[0]->getDigitCount(), 3);
    EXPECT_EQ(shown[1]->getDigitCount(), 2);
}

TEST_F(BestTime, HundredthsKeepTheirLeadingZero) {
    // 705 is 7.05 seconds, so the second counter holds 5 but must still show two digits. Digit 0
    // is the units place and digit 1 the tens. The zero's cell is at x = 264, and the five stands
    // five cells of 16 further on, at 344.
    save().setLongLongForKey("BoardTimeAttack000", 705);
    StageSelectLayer* select = openSelect(40);
    const std::vector<NumberCounter*> shown = counters(select);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0]->getValue(), 7);
    ASSERT_NE(shown[1]->getDigit(1), nullptr);
    EXPECT_TRUE(shown[1]->getDigit(1)->isVisible());
    EXPECT_EQ(shown[1]->getDigit(1)->getTextureRect(), (engine::Rect{264, 280, 16, 16}));
    EXPECT_EQ(shown[1]->getDigit(0)->getTextureRect(), (engine::Rect{344, 280, 16, 16}));
}

TEST_F(BestTime, NoRunFinishedYetShowsNoTime) {
    StageSelectLayer* select = openSelect(40);
    EXPECT_TRUE(select->getTimeAttackButton()->isVisible());
    EXPECT_TRUE(counters(select).empty());
}

TEST_F(BestTime, ABestIsNotShownBeforeEveryStageIsCleared) {
    save().setLongLongForKey("BoardTimeAttack000", 12345);
    // One short of the 40 needed, so the stored time stays hidden along with the button.
    StageSelectLayer* select = openSelect(39);
    EXPECT_FALSE(select->getTimeAttackButton()->isVisible());
    EXPECT_TRUE(counters(select).empty());
}

}  // namespace
