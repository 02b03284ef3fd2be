/*
 * Checks which sheet and which part of it the hero of each stage is cut from. Hero is the figure
 * in the stage and HeroSprite the one for the dialogs, and both are created from a stage index of
 * 0 to 39. The cases pick out stages whose sheet name, size or offset differs.
 */
#include "engine/base/ref.h"
#include "game/heroes/hero_images.h"
#include "game/heroes/hero_sprite.h"
#include "game/stages/common/hero.h"
#include "support/engine_fixture.h"

using milkatos::test::EngineTest;

class Heroes : public EngineTest {};

TEST_F(Heroes, EachStageIndexHasItsSheetAndStandingPicture) {
    struct Case {
        int stageIndex;
        const char* file;
        engine::Rect rect;
    };
    // The index is one less than the number in the file name, so index 8 uses lv09. Index 21 has a
    // differently named sheet, and index 38 is cut from y = 72 instead of the top.
    const Case cases[] = {
        {0, "lv01_obj.png", {0, 0, 56, 64}},    {8, "lv09_obj.png", {0, 0, 64, 64}},
        {12, "lv13_obj.png", {0, 0, 200, 208}}, {21, "lv22_obj1.png", {0, 0, 56, 64}},
        {23, "lv24_obj.png", {0, 0, 32, 32}},   {24, "lv25_obj.png", {0, 0, 64, 64}},
        {36, "lv37_obj.png", {0, 0, 56, 72}},   {38, "lv39_obj.png", {0, 72, 56, 64}},
        {39, "lv40_obj.png", {0, 0, 56, 64}},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(files[c.stageIndex], c.file);
        Hero* hero = engine::create<Hero>(c.stageIndex);
        ASSERT_NE(hero, nullptr) << c.stageIndex;
        EXPECT_EQ(hero->getTextureRect(), c.rect) << c.stageIndex;
    }
}

TEST_F(Heroes, TheDialogsShowTheGiantHeroSized) {
    // The hero of index 12 is 200 by 208 in its stage, so the dialogs take a separate 56 by 64
    // picture at x = 264. For an ordinary stage such as index 3 they use the standing picture.
    EXPECT_EQ(engine::create<HeroSprite>(12)->getTextureRect(), engine::Rect(264, 0, 56, 64));
    EXPECT_EQ(engine::create<Hero>(12)->getTextureRect(), engine::Rect(0, 0, 200, 208));
    EXPECT_EQ(engine::create<HeroSprite>(3)->getTextureRect(), engine::Rect(0, 0, 56, 64));
}

TEST_F(Heroes, AFallenHeroGroansAndLiesDown) {
    Hero* hero = engine::create<Hero>(2);
    captureEvents();
    hero->die();
    // One event in all, so falling makes the groan and no other logged sound. The picture changes
    // within the same call.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NE(events[0].find("sound se_hero_down"), std::string::npos);
    EXPECT_EQ(hero->getTextureRect(), engine::Rect(64, 0, 56, 64));
}

TEST_F(Heroes, NoHeroOutsideTheFortyStages) {
    // The nearest indexes outside the range on both sides. Creation gives null, so callers have to
    // check the result.
    for (int index : {-1, 40}) {
        EXPECT_EQ(engine::create<Hero>(index), nullptr);
        EXPECT_EQ(engine::create<HeroSprite>(index), nullptr);
    }
}
