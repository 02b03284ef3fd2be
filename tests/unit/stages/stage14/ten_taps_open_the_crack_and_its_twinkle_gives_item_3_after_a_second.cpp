/*
 * Opens the crack in the wall by tapping and collects the twinkle behind it. Five taps change the
 * picture and ten open the wall, with no item needed. The twinkle then appears in the crack's
 * place, swallows touches for its first second without giving anything, and after that gives item
 * 3 to a tap near its centre.
 */
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "stage14_test.h"

namespace {
const engine::Rect kCrackWhole{64, 0, 24, 32};
const engine::Rect kCrackCracked{96, 0, 24, 32};
const engine::Rect kCrackOpen{128, 0, 24, 32};
}  // namespace

using TheWallOfStage14 = Stage14Test;

TEST_F(TheWallOfStage14, StandsBehindTheHeroWithItsCrackAtTheUpperLeft) {
    start();
    EXPECT_EQ(stage->getWallCrack()->boundingBox(), engine::Rect(48, 336, 24, 32));
    EXPECT_EQ(stage->getFloor()->boundingBox(), engine::Rect(112, 160, 96, 40));
    EXPECT_EQ(stage->getFrontEdge()->boundingBox(), engine::Rect(112, 160, 96, 16));
    EXPECT_FALSE(stage->getFrontEdge()->isVisible());
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 208));
    EXPECT_EQ(stage->getWallStage(), Stage14::kCrackWhole);
}

TEST_F(TheWallOfStage14, ChangesItsPictureAtTheFifthTapAndOpensAtTheTenth) {
    struct Case {
        int taps;
        engine::Rect picture;
        int attacks;
        int breaks;
    };
    // Between 10 and 14 taps nothing more is counted: once the wall is open, further taps make no
    // attack sound and do not break it again.
    const Case cases[] = {
        {4, kCrackWhole, 4, 0},  {5, kCrackCracked, 5, 0}, {9, kCrackCracked, 9, 0},
        {10, kCrackOpen, 10, 1}, {14, kCrackOpen, 10, 1},
    };
    for (const Case& c : cases) {
        start();
        tapTimes(c.taps, kCrackX, kCrackY);
        EXPECT_EQ(stage->getWallCrack()->getTextureRect(), c.picture) << c.taps;
        EXPECT_EQ(countEvents("sound se_attack"), c.attacks) << c.taps;
        EXPECT_EQ(countEvents("sound se_break"), c.breaks) << c.taps;
        EXPECT_EQ(twinkle() != nullptr, c.breaks == 1) << c.taps;
        stage->removeFromParent();
    }
}

TEST_F(TheWallOfStage14, CountsTapsUpToEightPointsAroundTheCrack) {
    start();
    // The crack's box spans 48 to 72 across and 336 to 368 up, so 8 points more reach 40 to 80 and
    // 328 to 376. The tap at 40.5 is inside; 39.5, 376.5 and 80.5 are each half a point outside.
    // The hit count is 0 at the end because it restarts when the picture changes.
    tapTimes(5, 40.5f, 352);
    EXPECT_EQ(stage->getWallCrack()->getTextureRect(), kCrackCracked);
    tapTimes(5, 39.5f, 352);
    tapTimes(5, 60, 376.5f);
    tapTimes(5, 80.5f, 352);
    EXPECT_EQ(countEvents("sound se_attack"), 5);
    EXPECT_EQ(stage->getWallHits(), 0);
}

TEST_F(TheWallOfStage14, ShowsItsTwinkleWhereTheCrackWas) {
    start();
    tapTimes(10, kCrackX, kCrackY);
    ASSERT_NE(twinkle(), nullptr);
    EXPECT_EQ(twinkle()->getPosition(), engine::Point(kTwinkleX, kTwinkleY));
}

TEST_F(TheWallOfStage14, TwinkleSwallowsTouchesInItsFirstSecondAndGivesNothing) {
    start();
    tapTimes(10, kCrackX, kCrackY);
    TwinkleObject14* shining = twinkle();
    ASSERT_NE(shining, nullptr);
    tap(kTwinkleX, kTwinkleY);
    frames(50);
    tap(kTwinkleX, kTwinkleY);
    // Confirms that the second tap really came within the untouchable time; otherwise the checks
    // below would prove nothing. The attack count staying at 10 shows that the wall did not get
    // these touches.
    EXPECT_LE(shining->getAge(), TwinkleObject14::kUntouchableSeconds);
    EXPECT_EQ(twinkle(), shining);
    EXPECT_EQ(countEvents("sound se_get_item"), 0);
    EXPECT_EQ(countEvents("sound se_attack"), 10);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), -1);

    frames(10);
    tap(kTwinkleX, kTwinkleY);
    EXPECT_EQ(twinkle(), nullptr);
    EXPECT_EQ(countEvents("sound se_get_item"), 1);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), Stage14::kItemId);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(1), -1);
}

TEST_F(TheWallOfStage14, TwinkleIsPickedUp23PointsLeftOfItsCentreButNot25) {
    start();
    tapTimes(10, kCrackX, kCrackY);
    frames(70);
    // The miss has to come first, since a successful tap removes the twinkle. The 70 frames before
    // it take the twinkle past its untouchable time.
    tap(kTwinkleX - 25, kTwinkleY);
    EXPECT_NE(twinkle(), nullptr);
    tap(kTwinkleX - 23, kTwinkleY);
    EXPECT_EQ(twinkle(), nullptr);
    EXPECT_EQ(Inventory::sharedInstance()->getItem(0), Stage14::kItemId);
}

TEST_F(TheWallOfStage14, TakesNoTapBeforeTheStageIsPlayed) {
    // Created and added by hand instead of through play(), so the stage is on the host and gets
    // frames but has not been set playing.
    stage = engine::create<Stage14>(host);
    host->addChild(stage);
    captureEvents();
    frames(1);
    tapTimes(10, kCrackX, kCrackY);
    EXPECT_EQ(countEvents("sound se_attack"), 0);
    EXPECT_EQ(stage->getWallCrack()->getTextureRect(), kCrackWhole);
}
