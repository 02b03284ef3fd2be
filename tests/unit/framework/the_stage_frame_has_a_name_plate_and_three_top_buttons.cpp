/*
 * Checks the fixed frame around a stage: the plate with level number and hero name, and the back,
 * tweet and advertisement buttons at the top. The tests add a stage by index, mostly start it,
 * then either tap a button's position or hand the button straight to buttonDown. Results are read
 * from the stage's state, the fixture's delegate counters and the captured events. The last test
 * covers the states around play: a stage stays ready until startGame and claims touches only
 * between that call and the clear.
 */
#include <string>

#include "engine/scene/label_ttf.h"
#include "engine/scene/menu.h"
#include "engine/scene/sprite.h"
#include "game/heroes/hero_names.h"
#include "game/ui/tweet_dialog.h"
#include "support/stage_fixture.h"

using milkatos::test::StageTest;

namespace {
constexpr float kTopY = 408;
constexpr float kBackX = 24, kTweetX = 256, kAdX = 296;

// Recognizes the plate by the part of the texture it shows, as the first direct child with that
// rectangle; null if there is none.
engine::Sprite* namePlateOf(Game* stage) {
    for (engine::Node* child : stage->getChildren()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(child);
        if (sprite && sprite->getTextureRect() == engine::Rect(120, 0, 184, 24)) return sprite;
    }
    return nullptr;
}
}  // namespace

class StageFrame : public StageTest {};

TEST_F(StageFrame, TheNamePlateShowsTheStageNumberAndItsHero) {
    struct Case {
        int stageIndex;
        const char* text;
    };
    // The index counts from 0 and the plate from 1, padded to two digits: index 0 reads Lv01 and
    // index 39 reads Lv40.
    for (const Case& c : {Case{0, "Lv01 普通の勇者"}, Case{4, "Lv05 鋼の勇者"},
                          Case{24, "Lv25 RPGの主人公"}, Case{39, "Lv40 神を超えし者"}}) {
        Stage00* stage = addStage(c.stageIndex);
        EXPECT_EQ(stage->getCurrentStage(), c.stageIndex);
        engine::Sprite* plate = namePlateOf(stage);
        ASSERT_NE(plate, nullptr);
        EXPECT_EQ(plate->getZOrder(), Game::kFrameZ);
        // Anchor (0, 1) pins the upper left corner, so the 184 by 24 plate covers x 48 to 232 and
        // y 396 to 420.
        EXPECT_EQ(plate->getAnchorPoint(), engine::Point(0, 1));
        EXPECT_EQ(plate->getPosition(), engine::Point(48, 420));
        // Stops the test here if the plate is empty, because the next line takes the first child
        // without looking.
        ASSERT_EQ(plate->getChildrenCount(), 1);
        auto* label = dynamic_cast<engine::LabelTTF*>(plate->getChildren()[0]);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->getString(), c.text);
        EXPECT_EQ(label->getFontName(), "Arial-BoldMT");
        EXPECT_EQ(label->getFontSize(), 12);
        EXPECT_EQ(label->getAnchorPoint(), engine::Point(0, 0.5f));
        EXPECT_EQ(label->getPosition(), engine::Point(9, 11));
        // Each case adds a stage of its own, so this one leaves before the next arrives.
        stage->removeFromParent();
    }
}

TEST_F(StageFrame, InEnglishThePlateNamesTheHeroInEnglish) {
    // The language is switched before the stage is added, so the plate is built with the English
    // texts.
    milkatos::test::useGameTexts("en");
    Stage00* stage = addStage(18);
    engine::Sprite* plate = namePlateOf(stage);
    ASSERT_NE(plate, nullptr);
    auto* label = dynamic_cast<engine::LabelTTF*>(plate->getChildren()[0]);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "Lv19 Invincible Hero");
    EXPECT_STREQ(get_hero_name(5), "Cat (Hero)");
}

TEST_F(StageFrame, TheHeroTableHasFortyNamesAndNothingOutsideIt) {
    EXPECT_STREQ(get_hero_name(0), "普通の勇者");
    EXPECT_STREQ(get_hero_name(5), "ネコ（勇者）");
    EXPECT_STREQ(get_hero_name(27), "トレジャーハンター");
    EXPECT_STREQ(get_hero_name(35), "四人の勇者");
    EXPECT_STREQ(get_hero_name(39), "神を超えし者");
    // Valid indices are 0 to 39; -1 and 40 are the nearest ones outside. The result must be an
    // empty string, since a null pointer would fail this comparison.
    for (int index : {-1, 40, 1000}) EXPECT_STREQ(get_hero_name(index), "") << index;
}

TEST_F(StageFrame, ThreeScalingButtonsSitAlongTheTop) {
    Stage00* stage = addStage(0);
    engine::Menu* menu = stage->getTopMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getZOrder(), Game::kFrameZ);
    EXPECT_EQ(menu->getPosition(), engine::PointZero);
    struct Case {
        int tag;
        float x;
    };
    for (const Case& c : {Case{0, kBackX}, Case{1, kTweetX}, Case{2, kAdX}}) {
        engine::Node* button = menu->getChildByTag(c.tag);
        ASSERT_NE(button, nullptr) << c.tag;
        EXPECT_EQ(button->getPosition(), engine::Point(c.x, kTopY));
        EXPECT_EQ(button->getContentSize(), engine::Size(32, 32));
    }
    // Hiding the advertisement button leaves it in the menu, so it can still be found by its tag
    // and shown again.
    stage->showAd(false);
    EXPECT_FALSE(menu->getChildByTag(Game::kAdButtonTag)->isVisible());
    stage->showAd(true);
    EXPECT_TRUE(menu->getChildByTag(Game::kAdButtonTag)->isVisible());
}

TEST_F(StageFrame, BackAsksTheHostForTheStageSelectAndEndsTheStage) {
    Stage00* stage = addStage(0);
    stage->startGame();
    captureEvents();
    tap(kBackX, kTopY);
    EXPECT_EQ(countEvents("sound se_ok"), 1);
    EXPECT_EQ(stage->state, Game::kStateFinished);
    EXPECT_EQ(delegate.backs, 1);
    EXPECT_EQ(delegate.last, stage);
    // Leaving by the back button must count neither as a clear nor as a game over.
    EXPECT_EQ(delegate.clears + delegate.overs, 0);
}

TEST_F(StageFrame, TheTweetButtonOpensOneTweetDialog) {
    Stage00* stage = addStage(7);
    stage->startGame();
    captureEvents();
    tap(kTweetX, kTopY);
    auto* dialog = dynamic_cast<TweetDialog*>(stage->getTweetDialog());
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->getParent(), stage);
    EXPECT_EQ(dialog->getZOrder(), Game::kDialogZ);
    EXPECT_EQ(dialog->getDelegate(), stage);
    EXPECT_EQ(dialog->getStageIndex(), 7);
    // The second press goes straight to buttonDown, so the check does not depend on whether the
    // open dialog lets a tap through to the menu.
    stage->buttonDown(stage->getTopMenu()->getChildByTag(Game::kTweetButtonTag));
    EXPECT_EQ(stage->getTweetDialog(), dialog);
    EXPECT_EQ(childOfType<TweetDialog>(stage), dialog);
    EXPECT_EQ(countEvents("sound se_ok"), 2) << "the second press only plays the sound";
}

TEST_F(StageFrame, TheAdButtonShowsTheWallAdvertisement) {
    Stage00* stage = addStage(0);
    stage->startGame();
    captureEvents();
    tap(kAdX, kTopY);
    EXPECT_EQ(countEvents("sound se_ok"), 1);
    EXPECT_EQ(countEvents("AdvertisingActivity.showWallAd"), 1);
}

TEST_F(StageFrame, TopButtonsAreIgnoredOnceTheStageIsSolved) {
    Stage00* stage = addStage(0);
    stage->startGame();
    stage->setState(Game::kStateCleared);
    captureEvents();
    // These calls bypass the menu's touch handling, so it is the stage itself that must refuse. No
    // event at all may appear, so the state has to be checked before the button sound is played.
    for (int tag : {0, 1, 2}) stage->buttonDown(stage->getTopMenu()->getChildByTag(tag));
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(stage->state, Game::kStateCleared);
    EXPECT_EQ(stage->getTweetDialog(), nullptr);
}

TEST_F(StageFrame, TheStageWaitsForTheHostAndClaimsTouchesOnlyWhilePlayed) {
    Stage00* stage = addStage(0);
    // Half a second of frames must not start the stage; only startGame does.
    frames(30);
    EXPECT_EQ(stage->state, Game::kStateReady);
    // The answer has to come from the state alone: the touch is null here and in the two calls
    // below, so onTouchBegan must not read it in these states.
    EXPECT_FALSE(stage->onTouchBegan(nullptr));
    stage->startGame();
    EXPECT_EQ(stage->state, Game::kStatePlaying);
    EXPECT_TRUE(stage->onTouchBegan(nullptr));
    stage->setState(Game::kStateCleared);
    EXPECT_FALSE(stage->onTouchBegan(nullptr));
}
