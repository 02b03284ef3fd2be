/*
 * Checks a counter that shows a number with one sprite per digit and reports how wide the number
 * is. The tests read the digits back from each sprite's texture area and visibility. Places
 * without a significant digit are hidden or shown as zeros, depending on the setup, but the
 * reported width counts significant digits alone. Setting a value redraws only when it differs
 * from the current one, and setting up again starts over from 0.
 */
#include <string>
#include <vector>

#include "engine/base/ref.h"
#include "game/ui/number_counter.h"
#include "support/engine_fixture.h"

using engine::Rect;

namespace {
const Rect kDigitRects[10] = {
    {0, 0, 12, 18},  {12, 0, 12, 18}, {24, 0, 12, 18}, {36, 0, 12, 18}, {48, 0, 12, 18},
    {60, 0, 12, 18}, {72, 0, 12, 18}, {84, 0, 12, 18}, {96, 0, 12, 18}, {108, 0, 12, 18},
};
// The step between places is one less than the 12 of a digit's image; positions and widths are
// worked out from this step.
constexpr float kAdvance = 11;

// The counter as a player reads it, highest place first: a digit, or '.' for a hidden place.
std::string shown(const NumberCounter& counter) {
    std::string text;
    for (int i = counter.getDigitCount() - 1; i >= 0; --i) {
        const engine::Sprite* digit = counter.getDigit(i);
        if (!digit->isVisible()) {
            text += '.';
            continue;
        }
        const float x = digit->getTextureRect().origin.x;
        // Digit images are 12 apart, so an origin of x = 60 reads as 60 / 12 = 5.
        text += static_cast<char>('0' + static_cast<int>(x / 12));
    }
    return text;
}
}  // namespace

class NumberCounterDigits : public milkatos::test::EngineTest {
  protected:
    NumberCounter* make(int count, bool leadingZeros) {
        NumberCounter* counter = NumberCounter::create("number.png", 10);
        counter->setupWithDigits(count, kDigitRects, kAdvance, leadingZeros);
        return counter;
    }
};

TEST_F(NumberCounterDigits, DigitsHangBelowAndLeftOfTheOrigin) {
    NumberCounter* counter = make(3, false);
    ASSERT_EQ(counter->getChildrenCount(), 3);
    for (int i = 0; i < 3; ++i) {
        const engine::Sprite* digit = counter->getDigit(i);
        EXPECT_EQ(digit->getTag(), i);
        EXPECT_EQ(digit->getAnchorPoint(), engine::Point(1, 1));
        // Place 0 is the ones at the origin, and higher places go left: 0, -11, -22.
        EXPECT_EQ(digit->getPosition(), engine::Point(-i * kAdvance, 0));
        EXPECT_EQ(digit->getTexture(), counter->getTexture());
    }
    // The value starts at 0, which counts as one significant digit, so the width is 11.
    EXPECT_EQ(counter->getSize(), engine::Size(kAdvance, 18));
    EXPECT_EQ(counter->getValue(), 0);
}

TEST_F(NumberCounterDigits, ShowsTheSignificantDigitsAndMeasuresOnlyThem) {
    struct Case {
        int count;
        bool leadingZeros;
        long long value;
        std::string shown;
        int significant;
    };
    // When a number has more digits than places, the lowest ones are shown: 123 in two places
    // reads 23 and is 22 wide. A negative value has no significant digits, so its width is 0 even
    // where zeros are shown. The last value does not fit in 32 bits.
    const Case cases[] = {
        {3, false, 0, "..0", 1},       {3, true, 0, "000", 1},
        {3, false, 7, "..7", 1},       {3, true, 7, "007", 1},
        {3, false, 40, ".40", 2},      {3, false, 905, "905", 3},
        {2, false, 123, "23", 2},      {2, true, 100, "00", 2},
        {3, false, -5, "...", 0},      {3, true, -5, "000", 0},
        {5, false, 99999, "99999", 5}, {4, true, 1000000000000LL, "0000", 4},
    };
    for (const Case& c : cases) {
        NumberCounter* counter = make(c.count, c.leadingZeros);
        counter->setValue(c.value);
        const std::string why = std::to_string(c.value) + (c.leadingZeros ? " zeros" : "");
        EXPECT_EQ(shown(*counter), c.shown) << why;
        // Leading zeros add nothing: 007 is 11 wide, the same as a lone 7.
        EXPECT_FLOAT_EQ(counter->getSize().width, c.significant * kAdvance) << why;
        EXPECT_EQ(counter->getValue(), c.value) << why;
    }
}

TEST_F(NumberCounterDigits, SettingTheValueAlreadyShownDoesNothing) {
    NumberCounter* counter = make(3, false);
    counter->setValue(42);
    // Spoils the picture behind the counter's back: the ones now show 9 and the hidden hundreds
    // place becomes visible as 0. Setting 42 again leaves this as 049, while 43 redraws every
    // place.
    counter->getDigit(0)->setTextureRect(kDigitRects[9]);
    counter->getDigit(2)->setVisible(true);
    counter->setValue(42);
    EXPECT_EQ(shown(*counter), "049");
    counter->setValue(43);
    EXPECT_EQ(shown(*counter), ".43");
}

TEST_F(NumberCounterDigits, SettingUpAgainReplacesTheDigits) {
    NumberCounter* counter = make(3, false);
    counter->setValue(5);
    // One place fewer than before, so a digit left over from the first setup would show in the
    // child count. The earlier 5 is forgotten as well.
    counter->setupWithDigits(2, kDigitRects, kAdvance, true);
    EXPECT_EQ(counter->getChildrenCount(), 2);
    EXPECT_EQ(shown(*counter), "00");
    EXPECT_EQ(counter->getValue(), 0);
}
