#include "stage40_test.h"

// Near misses: the stage goes on, played as a player would, while any hero still stands.
class Stage40NearMiss : public Stage40Test {
  protected:
    static constexpr int kFrameLimit = 60 * 900;

    // Plays until the stage is cleared or the limit; false if it ever left play (cleared or on
    // its way there) while a hero still stood.
    bool playWithoutAnEarlyClear() {
        for (int frame = 0; frame < kFrameLimit && stage->state != Game::kStateCleared; ++frame) {
            const bool heroesLeft = heroCount() > 0;
            playOneFrame();
            if (heroesLeft && stage->state != Stage40::kStatePlaying &&
                stage->state != Stage40::kStateRetry) {
                return false;
            }
        }
        return true;
    }

    // The big hero's last point, taken by a ball rising into him from below.
    void knockOutTheBigHero() {
        fingerDown(150, 300);
        steeringFingerDown = true;
        stage->getBigHero()->setHP(1);
        stage->getHeroLayer()->removeChildByTag(34);
        stage->getHeroLayer()->removeChildByTag(24);
        stage->getHeroLayer()->removeChildByTag(14);
        stage->getHeroLayer()->removeChildByTag(4);
        addBall({150, 300}, {0, 1}, 900);
        frames(1);
        ASSERT_EQ(stage->getBigHero(), nullptr);
    }
};

TEST_F(Stage40NearMiss, TheWallDownWithTheBigHeroStandingIsNotEnough) {
    removeSmallHeroes();
    for (int frame = 0; frame < 600; ++frame) {
        playOneFrame();
        ASSERT_NE(stage->getBigHero(), nullptr) << "he outlasts ten seconds of play";
        ASSERT_LT(stage->state, Stage40::kStateAllDown);
    }
    EXPECT_TRUE(playWithoutAnEarlyClear());
    EXPECT_EQ(stage->state, Game::kStateCleared) << "his last point is what clears it";
}

TEST_F(Stage40NearMiss, TheBigHeroDownWithTheWallStandingIsNotEnough) {
    knockOutTheBigHero();
    EXPECT_EQ(heroCount(), 36);
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        ASSERT_LT(stage->state, Stage40::kStateAllDown);
    }
    EXPECT_TRUE(playWithoutAnEarlyClear());
    EXPECT_EQ(stage->state, Game::kStateCleared) << "the last small hero is what clears it";
}

TEST_F(Stage40NearMiss, BallsKeepTheirSpeedOnceTheBigHeroIsGone) {
    knockOutTheBigHero();
    std::vector<float> speeds;
    for (stage40::Ball* ball : balls()) speeds.push_back(ball->getBallSpeed());
    frames(30);
    ASSERT_EQ(balls().size(), speeds.size());
    for (size_t i = 0; i < speeds.size(); ++i) EXPECT_EQ(balls()[i]->getBallSpeed(), speeds[i]);
}
