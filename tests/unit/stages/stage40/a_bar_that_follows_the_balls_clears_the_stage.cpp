#include "stage40_test.h"

// The whole fight from the start, played through the touch handlers: one finger goes down, then
// follows the ball that comes down first. Losing every ball on the way only means another try.
class Stage40Clear : public Stage40Test {
  protected:
    static constexpr int kFrameLimit = 60 * 900;

    // Plays until the stage is cleared or the limit; the frames it took.
    int playUntilCleared() {
        int frame = 0;
        for (; frame < kFrameLimit && stage->state != Game::kStateCleared; ++frame) {
            playOneFrame();
            mostBalls = std::max(mostBalls, static_cast<int>(balls().size()));
        }
        return frame;
    }

    int mostBalls = 0;
};

TEST_F(Stage40Clear, EveryHeroDownClearsTheStageThroughTheClearSequence) {
    captureEvents();
    const int frameCount = playUntilCleared();
    ASSERT_EQ(stage->state, Game::kStateCleared)
        << "after " << frameCount << " frames and " << shots << " shots";
    EXPECT_EQ(heroCount(), 0);
    EXPECT_EQ(stage->getBigHero(), nullptr);
    EXPECT_GT(mostBalls, 1) << "the big hero split the balls on the way";
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->prevState, Stage40::kStateAllDown);
    ASSERT_TRUE(framesUntil([&] { return stage->phase >= 3; }, 600)) << "the result dialog opens";
    RecordProperty("frames", frameCount);
    RecordProperty("shots", shots);
}
