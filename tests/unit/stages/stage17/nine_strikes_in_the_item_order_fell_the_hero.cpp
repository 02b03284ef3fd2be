/*
 * Plays the stage by selecting an item in the bar and tapping the hero, and checks that nine
 * strikes in the order of kSequence bring him down. A strike counts when the selected item is the
 * one due next and the tap lands on his picture; a wrong one leaves the count as it was. Each
 * counted strike shows one more mark and plays one sound, so count, marks and sounds can be
 * checked against each other. After the ninth, a short pause leads to the fall, the fade and the
 * cleared stage.
 */
#include "engine/scene/sprite.h"
#include "game/effects/hit_effect.h"
#include "game/persistence/inventory.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage17/stage17.h"
#include "support/stage_play_test.h"

namespace {
constexpr float kHeroX = 160, kHeroY = 208;
constexpr float kSlotY = 36;
}  // namespace

// Stage 17 played with items 1, 2 and 3 in the first three slots.
class TheComboOfStage17 : public milkatos::test::StagePlayTest {
  protected:
    // The items are added and committed before the stage is created, so it begins with them in the
    // bar. They fill the slots in the order given, which the tests rely on.
    Stage17* start(std::initializer_list<int> items = {1, 2, 3}) {
        for (int id : items) Inventory::sharedInstance()->addItem(id);
        Inventory::sharedInstance()->commit();
        stage = play<Stage17>();
        frames(1);
        return stage;
    }
    // Selects the slot holding `id` (or an empty slot for -1) and taps at (x, y).
    void strike(int id, float x = kHeroX, float y = kHeroY) {
        // Slot 4 is the fallback when no slot holds the id; it lies beyond the three items. The
        // search does not stop at a match, so the last matching slot wins, which for -1 is the
        // last empty one.
        int slot = 4;
        for (int k = 0; k < Game::kItemSlotCount; ++k) {
            if (Inventory::sharedInstance()->getItem(k) == id) slot = k;
        }
        // Slot centres are 62 points apart from x 36, so item 2 in the second slot is tapped at
        // 98.
        tap(36.0f + 62.0f * static_cast<float>(slot), kSlotY);
        tap(x, y);
    }
    int visibleMarks() const {
        int n = 0;
        for (int slot = 0; slot < Stage17::kSlotCount; ++slot) {
            n += stage->getSlotMark(slot)->isVisible();
        }
        return n;
    }

    Stage17* stage = nullptr;
};

TEST_F(TheComboOfStage17, LaysOutNineHiddenMarksInThreeGroupsOverTheBar) {
    start();
    EXPECT_EQ(stage->getSlotBar()->boundingBox(), engine::Rect(24, 360, 272, 24));
    // The groups span 24 to 96, 120 to 200 and 224 to 296, leaving gaps of 24 points. The middle
    // group is spaced by 28 instead of 24, which makes the row symmetrical about x 160.
    const float lefts[] = {24, 48, 72, 120, 148, 176, 224, 248, 272};
    for (int slot = 0; slot < Stage17::kSlotCount; ++slot) {
        engine::Sprite* mark = stage->getSlotMark(slot);
        EXPECT_EQ(mark->boundingBox(), engine::Rect(lefts[slot], 360, 24, 24)) << slot;
        EXPECT_EQ(mark->getTextureRect(), engine::Rect(224.0f + 32.0f * slot, 32, 24, 24)) << slot;
        EXPECT_FALSE(mark->isVisible()) << slot;
    }
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(kHeroX, kHeroY));
}

TEST_F(TheComboOfStage17, FillsASlotForEachStrikeInTheOrderAndFellsTheHeroAtTheNinth) {
    start();
    int filled = 0;
    for (int id : Stage17::kSequence) {
        strike(id);
        ++filled;
        EXPECT_EQ(stage->getFilledCount(), filled);
        EXPECT_EQ(visibleMarks(), filled);
        EXPECT_TRUE(stage->getSlotMark(filled - 1)->isVisible());
    }
    EXPECT_EQ(countEvents("sound se_pit"), 9);
    EXPECT_EQ(stage->phase, Stage17::kPhaseFalling);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_FALSE(stage->getHero()->isVisible());
    // He is hidden through his visibility: the fade itself ends at about half opacity, not at 0.
    EXPECT_EQ(stage->getHero()->getOpacity(), 128);
}

TEST_F(TheComboOfStage17, HitFlashesWhereTheHeroWasStruck) {
    start();
    // The point is on his picture but away from his centre, so an effect placed at his own
    // position would fail the check.
    strike(1, 140, 230);
    HitEffect* hit = nullptr;
    for (engine::Node* child : stage->getChildren()) {
        if (auto* h = dynamic_cast<HitEffect*>(child)) hit = h;
    }
    ASSERT_NE(hit, nullptr);
    EXPECT_EQ(hit->getPosition(), engine::Point(140, 230));
}

TEST_F(TheComboOfStage17, HeroFallsAFifthOfASecondAfterTheNinthStrike) {
    start();
    for (int id : Stage17::kSequence) strike(id);
    // A fifth of a second is 12 frames, so the fall must be silent after 10 and heard after 13.
    frames(10);
    EXPECT_EQ(countEvents("sound se_hero_down"), 0);
    frames(3);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(stage->getHero()->getTextureRect(), Hero::kFallenRect);
}

TEST_F(TheComboOfStage17, WrongItemsAndNoItemKeepTheCount) {
    start();
    strike(1);
    strike(2);
    // Two slots are filled and the third item due is neither 1 nor 2, so these strikes are wrong.
    // The count must neither grow nor start over, and the sequence then resumes at index 2.
    strike(1);
    strike(2);
    strike(-1);
    EXPECT_EQ(stage->getFilledCount(), 2);
    EXPECT_EQ(countEvents("sound se_pit"), 2);
    for (int i = 2; i < Stage17::kSlotCount; ++i) strike(Stage17::kSequence[i]);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
}

TEST_F(TheComboOfStage17, CannotBeFinishedWithoutItem3) {
    start({1, 2});
    // Twelve strikes alternate the two items, yet the count stays at 2 because the third place
    // needs the item that is absent.
    for (int i = 0; i < 6; ++i) {
        strike(1);
        strike(2);
    }
    EXPECT_EQ(stage->getFilledCount(), 2);
    frames(120);
    EXPECT_EQ(stage->state, Game::kStatePlaying);
}

TEST_F(TheComboOfStage17, CountsOnlyStrikesOnTheHerosPicture) {
    start();
    struct Case {
        float x, y;
        bool counts;
    };
    // His picture spans 132 to 188 across and 176 to 240 up.
    const Case cases[] = {
        {131.5f, kHeroY, false}, {188.5f, kHeroY, false}, {kHeroX, 175.5f, false},
        {kHeroX, 240.5f, false}, {132.5f, kHeroY, true},  {187.5f, 176.5f, true},
        {kHeroX, 239.5f, true},
    };
    int filled = 0;
    for (const Case& c : cases) {
        // Each strike uses the item that is due, so a miss can only come from the position. The
        // points lie half a point inside or outside the edges, and the four misses come first,
        // leaving the count at 0 until the first hit.
        strike(Stage17::kSequence[filled], c.x, c.y);
        filled += c.counts;
        EXPECT_EQ(stage->getFilledCount(), filled) << c.x << ", " << c.y;
    }
}

TEST_F(TheComboOfStage17, UsesNoItemUp) {
    start();
    for (int id : Stage17::kSequence) strike(id);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    // Slot k still holds item k + 1, exactly as start() laid them out.
    for (int k = 0; k < 3; ++k) EXPECT_EQ(Inventory::sharedInstance()->getItem(k), k + 1);
}

TEST_F(TheComboOfStage17, IgnoresStrikesAfterTheNinth) {
    start();
    for (int id : Stage17::kSequence) strike(id);
    // Before the next frame starts his fall, and after.
    tap(kHeroX, kHeroY);
    strike(1);
    strike(3);
    EXPECT_EQ(stage->getFilledCount(), Stage17::kSlotCount);
    EXPECT_EQ(countEvents("sound se_pit"), 9);
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
}

TEST_F(TheComboOfStage17, IgnoresTheNinthStrikeGivenInTheSameFrameAsTheEighth) {
    start();
    for (int i = 0; i < 8; ++i) strike(Stage17::kSequence[i]);
    // This taps the third slot, 36 + 2 * 62 = 160, to select item 3 without striking yet.
    tap(160, kSlotY);
    using Phase = engine::TouchDispatcher::Phase;
    // Three fingers come down on the hero within one frame while the ninth strike is due. One of
    // them fills the last slot; the other two must neither count nor sound, or the count would run
    // past the nine slots.
    touch(Phase::Began, 0, kHeroX, kHeroY);
    touch(Phase::Began, 1, kHeroX, kHeroY);
    touch(Phase::Began, 2, kHeroX, kHeroY);
    frames(1);
    EXPECT_EQ(stage->getFilledCount(), Stage17::kSlotCount);
    EXPECT_EQ(countEvents("sound se_pit"), 9);
}
