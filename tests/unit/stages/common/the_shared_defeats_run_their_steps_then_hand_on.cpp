/*
 * Runs the shared defeat actions on a plain sprite and checks the picture, the sounds and the
 * follow-up at chosen frames. The fixture puts a hero in the scene and starts capturing events.
 * Each test then runs a defeat and steps frames, 60 to a second, to just before and just after a
 * change is due. The follow-up raises a counter, which shows both that it ran and that it ran
 * once.
 */
#include "engine/actions/call_block.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/fade_away.h"
#include "game/stages/common/flatten.h"
#include "game/stages/common/pit_fall.h"
#include "support/effect_test.h"

namespace {
constexpr engine::Rect kPicture{0, 0, 56, 64};

class SharedDefeats : public EffectTest {
  protected:
    void SetUp() override {
        EffectTest::SetUp();
        hero = engine::Sprite::create("lv01_obj.png", kPicture);
        // Drawing order 0 is the starting value the trapdoor tests rely on when they expect the
        // hero to move to -2.
        scene->addChild(hero, 0);
        captureEvents();
    }
    engine::FiniteTimeAction* countThen() {
        return engine::CallBlock::create([this] { ++thenCalls; });
    }

    engine::Sprite* hero = nullptr;
    int thenCalls = 0;
};
}  // namespace

// The squash takes 0.2 s, or 12 frames, and the pause 1/3 s, or 20. Frame 14 therefore falls
// inside the pause, with the hero flat and the follow-up still to come, and frame 44 is well past
// its end.
TEST_F(SharedDefeats, FlattenSquashesTheHeroGroansAndHandsOnAfterThePause) {
    hero->runAction(createFlattenAction(0.2f, 1.0f / 3.0f, countThen()));
    frames(14);
    EXPECT_FLOAT_EQ(hero->getScaleY(), 0);
    EXPECT_FLOAT_EQ(hero->getScaleX(), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(thenCalls, 0);
    frames(30);
    EXPECT_EQ(thenCalls, 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
}

// Halfway through the one-second fade the opacity is still above its target of 128. The hero is
// hidden only at the end, so he vanishes from half opacity and never fades to nothing.
TEST_F(SharedDefeats, FadeAwayDimsThenHidesTheHeroAndHandsOn) {
    hero->runAction(createFadeAwayAction(1, 128, countThen()));
    frames(30);
    EXPECT_TRUE(hero->isVisible());
    EXPECT_GT(hero->getOpacity(), 128);
    frames(32);
    EXPECT_EQ(hero->getOpacity(), 128);
    EXPECT_FALSE(hero->isVisible());
    EXPECT_EQ(thenCalls, 1);
}

TEST_F(SharedDefeats, EachRunsWholeWithNothingToHandOnTo) {
    hero->runAction(createFlattenAction(0.2f, 0.1f, nullptr));
    frames(30);
    EXPECT_FLOAT_EQ(hero->getScaleY(), 0);
    engine::Sprite* other = engine::Sprite::create("lv01_obj.png", kPicture);
    scene->addChild(other, 0);
    other->runAction(createFadeAwayAction(0.5f, 0, nullptr));
    frames(40);
    EXPECT_FALSE(other->isVisible());
}

TEST_F(SharedDefeats, TheTrapdoorOpensAndTheHeroDropsBehindTheFloor) {
    engine::Sprite* door = engine::Sprite::create("lv01_obj.png", kPicture);
    scene->addChild(door, -3);
    hero->setPosition(160, 240);
    constexpr engine::Rect kOpen{72, 0, 72, 48};
    // The door opens and the hero changes depth within this call, before a frame is stepped. Order
    // -2 keeps him in front of the door at -3 but behind whatever is drawn at 0.
    dropThroughTrapdoor(door, kOpen, hero, -2, PitFall{}, countThen());
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(door->getTextureRect(), kOpen);
    EXPECT_EQ(hero->getZOrder(), -2);
    frames(60);
    EXPECT_FLOAT_EQ(hero->getPositionX(), 160);
    EXPECT_FLOAT_EQ(hero->getPositionY(), -16);
    EXPECT_EQ(countEvents("sound se_fall"), 1);
    EXPECT_EQ(countEvents("sound se_hero_down"), 1);
    EXPECT_EQ(thenCalls, 1);
}

TEST_F(SharedDefeats, ADelayedTrapdoorStaysShutUntilItsDelayIsOver) {
    engine::Sprite* door = engine::Sprite::create("lv01_obj.png", kPicture);
    scene->addChild(door, -3);
    constexpr engine::Rect kOpen{72, 0, 72, 48};
    // A delay of 0.25 s is 15 frames, so the door is still shut after 14 and open after 16. This
    // variant takes a plain callable as its follow-up, not an action.
    dropThroughTrapdoorAfter(0.25f, door, kOpen, hero, -2, PitFall{}, [this] { ++thenCalls; });
    frames(14);
    EXPECT_EQ(countEvents("sound se_pit"), 0);
    EXPECT_EQ(door->getTextureRect(), kPicture);
    EXPECT_EQ(hero->getZOrder(), 0);
    frames(2);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
    EXPECT_EQ(door->getTextureRect(), kOpen);
    EXPECT_EQ(hero->getZOrder(), -2);
    frames(60);
    EXPECT_EQ(thenCalls, 1);
    EXPECT_EQ(countEvents("sound se_pit"), 1);
}
