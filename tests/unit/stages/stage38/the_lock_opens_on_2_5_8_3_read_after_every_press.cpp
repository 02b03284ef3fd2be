/*
 * Presses the four digit buttons and checks the digits shown, the moment the lock opens and the
 * timing of the fall that follows. Each press adds one to its digit, and the stage compares all
 * four with 2 5 8 3 straight after it, so the order of the buttons does not matter and there is no
 * separate confirm. Once they match, the buttons and the light switch are dead and the hero's fall
 * runs by itself to the clear.
 */
#include <array>

#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage38/stage38.h"
#include "support/stage_play_test.h"

namespace {
constexpr float kButtonY = 104;
constexpr std::array<float, 4> kDigitButtonX{68, 132, 196, 260};
constexpr engine::Point kLightSwitch{32, 256};
}  // namespace

class Stage38Test : public milkatos::test::StagePlayTest {
  protected:
    void SetUp() override {
        StagePlayTest::SetUp();
        stage = play<Stage38>();
        ASSERT_NE(stage, nullptr);
    }
    // Here digit is the place from the left, 0 to 3, not the number shown; times is how far that
    // place counts up.
    void press(int digit, int times) {
        for (int i = 0; i < times; ++i) tap(kDigitButtonX[digit], kButtonY);
    }
    void switchLight() { tap(kLightSwitch.x, kLightSwitch.y); }
    std::array<int, 4> digits() const {
        return {stage->getDigit(0), stage->getDigit(1), stage->getDigit(2), stage->getDigit(3)};
    }

    Stage38* stage = nullptr;
};

TEST_F(Stage38Test, EachButtonCountsItsDigitUpAndNineGoesRoundToZero) {
    press(0, 1);
    press(2, 3);
    EXPECT_EQ(digits(), (std::array<int, 4>{1, 0, 3, 0}));
    // The digit pictures lie side by side, 16 points wide, so 3 starts at x 48 and 0 at x 0.
    EXPECT_EQ(stage->getDigitSprite(2)->getTextureRect(), (engine::Rect{48, 72, 16, 16}));
    press(1, 10);
    EXPECT_EQ(stage->getDigit(1), 0);
    EXPECT_EQ(stage->getDigitSprite(1)->getTextureRect(), (engine::Rect{0, 72, 16, 16}));
    // 1 + 3 + 10 presses, one sound for each, the one that goes round included.
    EXPECT_EQ(countEvents("sound se_button"), 14);
}

TEST_F(Stage38Test, TwoFiveEightThreeOpensTheTrapdoorInAnyOrderOfPresses) {
    press(3, 3);
    press(1, 5);
    press(0, 2);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    // The other three places already read 2, 5 and 3, so the eighth press here is the one that
    // opens the lock.
    press(2, 8);
    EXPECT_EQ(stage->state, Stage38::kStateOpening);
    EXPECT_EQ(countEvents("stage 38 state 1 2"), 1);
}

// A digit pressed past its value is read as wrong until it has gone round through 9 and 0.
TEST_F(Stage38Test, ADigitPressedPastItsValueMustGoRoundAgain) {
    press(0, 3);
    press(1, 5);
    press(2, 8);
    press(3, 3);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    // From 3, six presses reach 9, the seventh 0 and the eighth 1. One more makes 2, with the
    // other places still right.
    press(0, 8);
    EXPECT_EQ(stage->getDigit(0), 1);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    press(0, 1);
    EXPECT_EQ(stage->state, Stage38::kStateOpening);
}

TEST_F(Stage38Test, TheLightOnlyShowsTheHintAndTheLockWorksEitherWay) {
    EXPECT_FALSE(stage->getDarkness()->isVisible());
    EXPECT_FALSE(stage->getHint()->isVisible());
    switchLight();
    EXPECT_TRUE(stage->getDarkness()->isVisible());
    EXPECT_TRUE(stage->getHint()->isVisible());
    // The hint is drawn above the darkness, or it would be covered by it.
    EXPECT_GT(stage->getHint()->getZOrder(), stage->getDarkness()->getZOrder());
    press(0, 2);
    press(1, 5);
    press(2, 8);
    press(3, 3);
    EXPECT_EQ(stage->state, Stage38::kStateOpening) << "in the dark";
}

TEST_F(Stage38Test, PressesAfterTheCodeIsSetAreIgnored) {
    press(0, 2);
    press(1, 5);
    press(2, 8);
    press(3, 3);
    ASSERT_EQ(stage->state, Stage38::kStateOpening);
    // Taken after the code is set, so that the presses below must add nothing to it.
    const int sounds = countEvents("sound se_button");
    press(0, 1);
    press(3, 4);
    switchLight();
    EXPECT_EQ(digits(), (std::array<int, 4>{2, 5, 8, 3}));
    EXPECT_FALSE(stage->getDarkness()->isVisible());
    EXPECT_EQ(countEvents("sound se_button"), sounds);
}

// 0.25 s to the trapdoor, 1/6 s, the 0.5 s fall, 0.25 s more: state 3; then 0.5 s to the clear.
TEST_F(Stage38Test, TheHeroDropsBehindTheFloorAndTheStageClearsAfterTheFall) {
    press(0, 2);
    press(1, 5);
    press(2, 8);
    press(3, 3);
    // Read before any frame runs, while the hero still stands at his starting height.
    const float heroY = stage->getHero()->getPositionY();
    int count = 0;
    while (stage->state == Stage38::kStateOpening && count < 200) {
        frames(1);
        ++count;
    }
    // 0.25 + 1/6 + 0.5 + 0.25 s is 1.167 s, or 70 frames.
    EXPECT_NEAR(count, 70, 2);
    EXPECT_EQ(stage->state, Stage38::kStateFallen);
    EXPECT_EQ(stage->getTrapdoor()->getTextureRect(), (engine::Rect{144, 0, 72, 48}));
    // Behind the lower background, the hero disappears under the floor as he falls 256 points.
    EXPECT_LT(stage->getHero()->getZOrder(), stage->getLowerBackground()->getZOrder());
    EXPECT_FLOAT_EQ(stage->getHero()->getPositionY(), heroY - 256);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    count = 0;
    while (stage->state == Stage38::kStateFallen && count < 200) {
        frames(1);
        ++count;
    }
    // The last half second, 30 frames.
    EXPECT_NEAR(count, 30, 1);
    EXPECT_EQ(countEvents("stage 38 state 3 101"), 1);
}
