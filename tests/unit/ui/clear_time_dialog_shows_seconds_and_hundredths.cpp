/*
 * Checks a dialog that splits a time in hundredths of a second over two digit counters, and then
 * how it opens and closes. Digits are read back from the texture area each sprite shows, so the
 * tests see the drawn number and not just the stored one. The dialog's state goes from 0 while
 * opening to 1 when open and 2 while closing, and taps and the back key are tried against these
 * states. Closing is confirmed through the fixture's delegate counter.
 */
#include "dialog_fixture.h"
#include "engine/scene/layer.h"
#include "game/ui/clear_time_dialog.h"
#include "game/ui/number_counter.h"

using milkatos::test::DialogTest;

namespace {
// A layer under the dialog that counts the touches reaching it.
struct Underneath : engine::Layer {
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(engine::TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(engine::Touch*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// The digits shown, most significant first; a place with no visible digit is left out.
std::string shownDigits(const NumberCounter* counter) {
    // Place 0 is the ones, so the loop runs down from the highest place.
    std::string text;
    for (int i = counter->getDigitCount() - 1; i >= 0; --i) {
        const engine::Sprite* digit = counter->getDigit(i);
        if (!digit || !digit->isVisible()) continue;
        // The image of digit d starts at x = 344 + 16 * d, so an origin of 424 gives (424 - 344) /
        // 16 = 5.
        text += static_cast<char>('0' + (digit->getTextureRect().origin.x - 344) / 16);
    }
    return text;
}
}  // namespace

class ClearTime : public DialogTest {};

TEST_F(ClearTime, ShowsWholeSecondsRightAlignedAndTwoDigitHundredths) {
    struct Case {
        long long time;
        const char* seconds;
        const char* hundredths;
        long long stored;
    };
    // 705 splits into 7 seconds and 05 hundredths, where the zero has to stay. Times are held to 0
    // through 99999, so 250000 is stored as 99999 and -42 as 0.
    const Case cases[] = {
        {12345, "123", "45", 12345}, {705, "7", "05", 705},        {0, "0", "00", 0},
        {99999, "999", "99", 99999}, {250000, "999", "99", 99999}, {-42, "0", "00", 0},
    };
    for (const Case& c : cases) {
        engine::RefPtr<ClearTimeDialog> dialog = engine::create<ClearTimeDialog>(c.time, &keys);
        ASSERT_NE(dialog.get(), nullptr);
        EXPECT_EQ(dialog->getTime(), c.stored) << c.time;
        EXPECT_EQ(shownDigits(dialog->getSecondsCounter()), c.seconds) << c.time;
        EXPECT_EQ(shownDigits(dialog->getHundredthsCounter()), c.hundredths) << c.time;
        EXPECT_EQ(dialog->getSecondsCounter()->getPosition(), engine::Point(166, 248));
        EXPECT_EQ(dialog->getHundredthsCounter()->getPosition(), engine::Point(212, 248));
    }
}

TEST_F(ClearTime, TheFrameHoldsTheContentInScreenCoordinates) {
    ClearTimeDialog* dialog = show(engine::create<ClearTimeDialog>(1, &keys));
    engine::Node* frame = dialog->getFrameNode();
    EXPECT_EQ(frame->getContentSize(), engine::Size(200, 80));
    EXPECT_EQ(frame->getPosition(), engine::Point(156, 256));
    // Lets the opening finish first, since a frame that is still scaled would shift the counter's
    // world position.
    frames(30);
    NumberCounter* seconds = dialog->getSecondsCounter();
    EXPECT_EQ(seconds->convertToWorldSpace(engine::PointZero), engine::Point(166, 248));
}

TEST_F(ClearTime, TapsDuringTheOpeningPassThroughAndATapWhenOpenCloses) {
    Underneath* below = engine::create<Underneath>();
    scene->addChild(below);
    ClearTimeDialog* dialog = show(engine::create<ClearTimeDialog>(12345, &keys));
    // Tapped while still opening: the layer below gets the touch and the dialog stays in state 0.
    tap(160, 240);
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(dialog->state, 0);
    ASSERT_TRUE(framesUntil([&] { return dialog->state == 1; }));
    captureEvents();
    // Far outside the 200 by 80 frame, so a tap anywhere closes an open dialog. The count below
    // stays at 1 because this touch is swallowed.
    tap(10, 10);
    EXPECT_EQ(below->touches, 1);
    EXPECT_EQ(dialog->state, 2);
    EXPECT_EQ(countEvents("sound se_ok"), 1);
    ASSERT_TRUE(framesUntil([&] { return closedCounter.closed == 1; }));
    // Extra frames would reveal a second close notice.
    frames(10);
    EXPECT_EQ(closedCounter.closed, 1);
}

TEST_F(ClearTime, TheBackKeyIsAlwaysConsumedAndClosesOnlyAnOpenDialog) {
    ClearTimeDialog* dialog = show(engine::create<ClearTimeDialog>(100, &keys));
    EXPECT_TRUE(keys.dispatchBackKeyClicked());
    EXPECT_EQ(dialog->state, 0);
    ASSERT_TRUE(framesUntil([&] { return dialog->state == 1; }));
    captureEvents();
    EXPECT_TRUE(keys.dispatchBackKeyClicked());
    EXPECT_EQ(dialog->state, 2);
    // Pressed again while closing: the key is still consumed, but the delegate hears of one close
    // only.
    EXPECT_TRUE(keys.dispatchBackKeyClicked());
    ASSERT_TRUE(framesUntil([&] { return closedCounter.closed == 1; }));
    // Closing by the back key plays no se_ok, unlike closing by a tap.
    EXPECT_EQ(countEvents("sound se_ok"), 0);
    EXPECT_TRUE(keys.getResponders().empty());
}
