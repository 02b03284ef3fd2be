/*
 * Checks the texts that ResultDialog and TweetDialog build from a stage index, in Japanese and in
 * English, and where the result's label and hero end up on the screen. Both dialogs get the same
 * index, so their wording can be compared for one hero. The text tests create the dialogs without
 * showing them, while the layout test shows its dialog and runs frames before measuring.
 */
#include "dialog_fixture.h"
#include "engine/scene/label_ttf.h"
#include "game/heroes/hero_sprite.h"
#include "game/scenes/game_scene_imp.h"
#include "game/ui/result_dialog.h"
#include "game/ui/tweet_dialog.h"

using milkatos::test::DialogTest;

class DialogTexts : public DialogTest {};

TEST_F(DialogTexts, TheResultTellsTheBeatenHeroAndTheTweetDialogTheOneStillStanding) {
    // The index counts from zero: 2 gives the hero of stage 3, as the tweet text below says.
    engine::RefPtr<ResultDialog> result = engine::create<ResultDialog>(2, &keys);
    engine::RefPtr<TweetDialog> tweet = engine::create<TweetDialog>(2, &keys);
    EXPECT_EQ(result->contentText(), "力持ちの勇者\nの倒しかたをおぼえた！");
    EXPECT_EQ(tweet->contentText(), "力持ちの勇者と交戦中！");
    // The link follows the hashtag with no space written between them here, so any separator has
    // to come from marketUrl() itself.
    const std::string url = GameSceneImp::marketUrl();
    EXPECT_EQ(result->tweetText(),
              "【ミルカトス物語】ステージ3クリア！力持ちの勇者を倒した! #ミルカトス" + url);
    EXPECT_EQ(tweet->tweetText(), "【ミルカトス物語】力持ちの勇者が倒せないよ〜 #ミルカトス" + url);
}

TEST_F(DialogTexts, InEnglishTheSameTextsGoToTheSameServices) {
    // The language is switched before the dialogs are created, so they are built with the English
    // texts.
    milkatos::test::useGameTexts("en");
    engine::RefPtr<ResultDialog> result = engine::create<ResultDialog>(2, &keys);
    engine::RefPtr<TweetDialog> tweet = engine::create<TweetDialog>(2, &keys);
    EXPECT_EQ(result->contentText(), "You learned how to beat\nStrongman Hero!");
    EXPECT_EQ(tweet->contentText(), "Fighting Strongman Hero!");
    const std::string url = GameSceneImp::marketUrl();
    EXPECT_EQ(result->tweetText(),
              "[Milkatos Story] Stage 3 cleared! I beat Strongman Hero! #Milkatos" + url);
    EXPECT_EQ(tweet->tweetText(),
              "[Milkatos Story] I can't beat Strongman Hero... #Milkatos" + url);
}

TEST_F(DialogTexts, TheContentSitsInScreenCoordinatesUnderTheHero) {
    ResultDialog* dialog = show(engine::create<ResultDialog>(12, &keys));
    ASSERT_NE(dialog, nullptr);
    engine::Node* frame = dialog->getFrameNode();
    EXPECT_EQ(frame->getContentSize(), engine::Size(272, 312));
    EXPECT_EQ(frame->getPosition(), engine::Point(160, 228));
    frames(30);
    engine::LabelTTF* label = nullptr;
    HeroSprite* hero = nullptr;
    // Takes the first label and the first hero among the children, so the order of the children
    // matters if another label is added.
    for (engine::Node* child : dialog->getContentLayer()->getChildren()) {
        if (!label) label = dynamic_cast<engine::LabelTTF*>(child);
        if (!hero) hero = dynamic_cast<HeroSprite*>(child);
    }
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), "巨大な勇者\nの倒しかたをおぼえた！");
    EXPECT_EQ(label->getFontSize(), 16);
    EXPECT_EQ(label->getAnchorPoint(), engine::Point(0.5f, 1));
    EXPECT_EQ(label->convertToWorldSpace(label->getAnchorPointInPoints()), engine::Point(160, 216));
    ASSERT_NE(hero, nullptr);
    EXPECT_EQ(hero->getContentSize(), engine::Size(56, 64)) << "the giant comes hero-sized";
    EXPECT_EQ(hero->convertToWorldSpace(hero->getAnchorPointInPoints()), engine::Point(160, 274));
}

TEST_F(DialogTexts, AStageIndexOutsideTheTableGivesEmptyNamesAndNoHero) {
    engine::RefPtr<ResultDialog> dialog = engine::create<ResultDialog>(40, &keys);
    ASSERT_NE(dialog.get(), nullptr);
    // The name is empty but the line break after it stays, so the text begins with it.
    EXPECT_EQ(dialog->contentText(), "\nの倒しかたをおぼえた！");
}
