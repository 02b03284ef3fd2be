/*
 * Checks the two helpers for digits drawn from a sheet: digitCellRect finds the cell of a digit,
 * and countUpDigit moves a sprite on by one and returns the new digit.
 */
#include "engine/scene/sprite.h"
#include "game/stages/common/digit_cells.h"
#include "support/engine_fixture.h"

using milkatos::test::EngineTest;

class DigitCells : public EngineTest {};

TEST_F(DigitCells, EachDigitStandsOneCellWidthRightOfTheLastFromZero) {
    struct Case {
        engine::Rect zero;
        int digit;
        engine::Rect cell;
    };
    // The cell is at zero.x + digit * width, so 352 + 9 * 16 = 496. The last case has a width of
    // 20, which shows that the step follows the rect: 10 + 2 * 20 = 50.
    const Case cases[] = {
        {{352, 296, 16, 16}, 0, {352, 296, 16, 16}},
        {{352, 296, 16, 16}, 9, {496, 296, 16, 16}},
        {{0, 72, 16, 16}, 3, {48, 72, 16, 16}},
        {{10, 5, 20, 30}, 2, {50, 5, 20, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(digitCellRect(c.zero, c.digit), c.cell) << c.digit;
    }
}

TEST_F(DigitCells, CountingUpKeepsTheDigitInTheTagAndGoesRoundFromNineToZero) {
    constexpr engine::Rect kZero{0, 72, 16, 16};
    engine::Sprite* digit = engine::Sprite::create("lv38_obj.png", digitCellRect(kZero, 8));
    ASSERT_NE(digit, nullptr);
    // The tag holds the current digit, so it has to match the picture before counting starts.
    digit->setTag(8);
    EXPECT_EQ(countUpDigit(digit, kZero), 9);
    EXPECT_EQ(digit->getTag(), 9);
    EXPECT_EQ(digit->getTextureRect(), digitCellRect(kZero, 9));
    EXPECT_EQ(countUpDigit(digit, kZero), 0);
    EXPECT_EQ(digit->getTag(), 0);
    EXPECT_EQ(digit->getTextureRect(), kZero);
}
