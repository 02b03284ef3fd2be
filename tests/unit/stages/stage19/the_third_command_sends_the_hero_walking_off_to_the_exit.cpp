/*
 * Plays Stage19 through simulated taps on its six pad buttons and checks the command window, the
 * cursor, the sounds and the hero's walk. Most tests go through start(), open the window with
 * kWindow, move the cursor with the arrows and settle the choice with kConfirm. The first two
 * commands only close the window again, while the third starts the walk that clears the stage. The
 * shared `stage` pointer has to be set before press() results or cursorOnScreen() can be checked.
 */
#include "engine/scene/menu.h"
#include "engine/scene/menu_item.h"
#include "engine/scene/sprite.h"
#include "game/stages/common/hero.h"
#include "game/stages/stage19/stage19.h"
#include "game/ui/scale_menu_item_sprite.h"
#include "support/stage_play_test.h"

namespace {
// Pairs the tag that finds a pad item with the point where a finger hits it, so the layout test
// and press() rely on the same coordinates.
struct Button {
    int tag;
    engine::Point centre;
};
// The four arrows sit 28 points from a common middle at (256, 132).
constexpr Button kUp{Stage19::kUpTag, {256, 160}};
constexpr Button kDown{Stage19::kDownTag, {256, 104}};
constexpr Button kLeft{Stage19::kLeftTag, {228, 132}};
constexpr Button kRight{Stage19::kRightTag, {284, 132}};
constexpr Button kConfirm{Stage19::kConfirmTag, {48, 112}};
constexpr Button kWindow{Stage19::kWindowTag, {120, 112}};
constexpr Button kButtons[] = {kUp, kDown, kLeft, kRight, kConfirm, kWindow};
// The cursor's top-left corner on each command line, on the screen.
constexpr engine::Point kCursorLines[] = {{276, 376}, {276, 346}, {276, 316}};
}  // namespace

// Keeps the stage under test in a member, so the helpers need no argument. A test that skips
// start() has to fill in `stage` itself.
class ThePadOfStage19 : public milkatos::test::StagePlayTest {
  protected:
    Stage19* start() {
        stage = play<Stage19>();
        frames(1);
        return stage;
    }
    // Taps the expected centre without looking the item up, so a button that has moved shows up as
    // a press with no effect.
    void press(const Button& button) { tap(button.centre.x, button.centre.y); }
    engine::Point cursorOnScreen() const {
        // The box is in the command window's coordinates, because the window is the cursor's
        // parent. Its left edge and top edge are then converted through the window to the screen.
        const engine::Rect box = stage->getCursor()->boundingBox();
        return stage->getCommandWindow()->convertToWorldSpace({box.origin.x, box.getMaxY()});
    }
    // The filter names no sound file, so the hero's step sounds count here as well as the button
    // sounds.
    int sounds() const { return countEvents(" sound "); }

    Stage19* stage = nullptr;
};

TEST_F(ThePadOfStage19, LaysOutTheCrossTheTwoRoundButtonsAndAHiddenWindow) {
    start();
    for (const Button& b : kButtons) {
        auto* item = dynamic_cast<ScaleMenuItemSprite*>(stage->getPad()->getChildByTag(b.tag));
        ASSERT_NE(item, nullptr) << b.tag;
        EXPECT_EQ(item->getPosition(), b.centre) << b.tag;
    }
    EXPECT_EQ(stage->getCommandWindow()->boundingBox(), engine::Rect(152, 280, 152, 104));
    EXPECT_FALSE(stage->getCommandWindow()->isVisible());
    EXPECT_EQ(stage->getCursor()->getParent(), stage->getCommandWindow());
    EXPECT_EQ(stage->getCursorLine(), 0);
    EXPECT_EQ(cursorOnScreen(), kCursorLines[0]);
    EXPECT_EQ(stage->getHero()->getPosition(), engine::Point(160, 224));
}

// Five buttons are pressed first and may neither sound nor open anything. Only then does the
// window button prove that taps do reach the pad.
TEST_F(ThePadOfStage19, IsSilentWithTheWindowClosedButForTheWindowButton) {
    start();
    for (const Button& b : {kUp, kDown, kLeft, kRight, kConfirm}) press(b);
    EXPECT_EQ(sounds(), 0);
    EXPECT_FALSE(stage->getCommandWindow()->isVisible());
    press(kWindow);
    EXPECT_EQ(countEvents("sound se_button"), 1);
    EXPECT_TRUE(stage->getCommandWindow()->isVisible());
    EXPECT_TRUE(stage->getCursor()->isVisible());
}

TEST_F(ThePadOfStage19, MovesTheCursorRoundTheThreeCommands) {
    start();
    press(kWindow);
    struct Case {
        Button button;
        int line;
    };
    const Case cases[] = {{kUp, 2},   {kUp, 1},   {kUp, 0},    {kDown, 1}, {kDown, 2},
                          {kDown, 0}, {kLeft, 0}, {kRight, 0}, {kDown, 1}, {kRight, 1}};
    // Starts at 1 for the press that opened the window. Left and right must raise the sound count
    // too, though they move nothing.
    int pressed = 1;
    for (const Case& c : cases) {
        press(c.button);
        ++pressed;
        EXPECT_EQ(stage->getCursorLine(), c.line) << pressed;
        EXPECT_EQ(cursorOnScreen(), kCursorLines[c.line]) << pressed;
        EXPECT_EQ(countEvents("sound se_button"), pressed);
    }
    EXPECT_EQ(stage->phase, Stage19::kPhaseCommanding);
}

TEST_F(ThePadOfStage19, ClosesTheWindowOnTheFirstTwoCommandsWithTheFailureSound) {
    for (int line : {0, 1}) {
        start();
        press(kWindow);
        for (int i = 0; i < line; ++i) press(kDown);
        press(kConfirm);
        EXPECT_EQ(countEvents("sound se_button_ng"), 1) << line;
        EXPECT_FALSE(stage->getCommandWindow()->isVisible()) << line;
        EXPECT_EQ(stage->getCursorLine(), 0) << line;
        EXPECT_EQ(cursorOnScreen(), kCursorLines[0]) << line;
        press(kWindow);
        EXPECT_TRUE(stage->getCommandWindow()->isVisible()) << line;
        EXPECT_EQ(stage->phase, Stage19::kPhaseCommanding) << line;
        // Takes the finished stage out before the next round plays a new one, so that two pads
        // never stand in the same place.
        stage->removeFromParent();
    }
}

TEST_F(ThePadOfStage19, WindowButtonClosesTheWindowAndPutsTheCursorBack) {
    start();
    press(kWindow);
    press(kDown);
    press(kWindow);
    EXPECT_FALSE(stage->getCommandWindow()->isVisible());
    EXPECT_EQ(stage->getCursorLine(), 0);
    // One sound each for opening, moving down and closing.
    EXPECT_EQ(countEvents("sound se_button"), 3);
}

TEST_F(ThePadOfStage19, ThirdCommandSendsTheHeroStepByStepToTheExit) {
    start();
    press(kWindow);
    press(kUp);
    press(kConfirm);
    EXPECT_EQ(countEvents("sound se_button_ng"), 0);
    // The frame that takes the confirmation sets him off.
    EXPECT_FALSE(stage->getCommandWindow()->isVisible());
    EXPECT_EQ(stage->phase, Stage19::kPhaseWalking);

    Hero* hero = stage->getHero();
    frames(10);
    EXPECT_EQ(countEvents("sound se_move"), 0);
    EXPECT_EQ(hero->getPosition(), engine::Point(160, 224));
    // By now all five steps are done: 160 - 128 = 32 across and 224 + 64 = 288 up. He is still
    // visible, and disappears only by the time the stage is cleared.
    frames(44);
    EXPECT_EQ(countEvents("sound se_move"), 5);
    EXPECT_NEAR(hero->getPositionX(), 32, 0.01);
    EXPECT_NEAR(hero->getPositionY(), 288, 0.01);
    EXPECT_TRUE(hero->isVisible());
    ASSERT_TRUE(framesUntilCleared(stage, 30));
    EXPECT_FALSE(hero->isVisible());
}

TEST_F(ThePadOfStage19, WalksLeftLeftUpUpLeft) {
    start();
    press(kWindow);
    press(kDown);
    press(kDown);
    press(kConfirm);
    Hero* hero = stage->getHero();
    std::vector<engine::Point> stops;
    engine::Point last = hero->getPosition();
    for (int i = 0; i < 80; ++i) {
        frames(1);
        const engine::Point now = hero->getPosition();
        // A stop is a position seen in two frames running and not yet recorded. `last` begins at
        // his starting point, so that point becomes the first stop, and a long rest is still
        // stored once.
        if (now == last && (stops.empty() || !(stops.back() == now))) stops.push_back(now);
        last = now;
    }
    ASSERT_GE(stops.size(), 6u);
    // Three steps to the left cover 160 - 32 = 128 points, so each is about 42.67. The two steps
    // up are 32 each.
    const float dx = 128.0f / 3.0f;
    const engine::Point expected[] = {{160, 224},          {160 - dx, 224},     {160 - 2 * dx, 224},
                                      {160 - 2 * dx, 256}, {160 - 2 * dx, 288}, {32, 288}};
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_NEAR(stops[i].x, expected[i].x, 0.01) << i;
        EXPECT_NEAR(stops[i].y, expected[i].y, 0.01) << i;
    }
}

TEST_F(ThePadOfStage19, DoesNothingOnceTheHeroSetsOff) {
    start();
    press(kWindow);
    press(kUp);
    press(kConfirm);
    // The difference covers step sounds too, so the six presses must be over before his first step
    // is heard.
    const int before = sounds();
    for (const Button& b : kButtons) press(b);
    EXPECT_EQ(sounds() - before, 0);
    EXPECT_FALSE(stage->getCommandWindow()->isVisible());
    ASSERT_TRUE(framesUntilCleared(stage, 120));
    for (const Button& b : kButtons) press(b);
    // The three are the window, up and confirm presses. Confirming the third command plays the
    // ordinary button sound.
    EXPECT_EQ(countEvents("sound se_button"), 3);
}

TEST_F(ThePadOfStage19, DoesNothingBeforeTheStageIsPlayed) {
    // Creates the stage and adds it to the host without play(), which leaves it on show but not
    // started. Events are captured by hand for the same reason.
    stage = engine::create<Stage19>(host);
    host->addChild(stage);
    captureEvents();
    frames(1);
    press(kWindow);
    EXPECT_EQ(sounds(), 0);
    EXPECT_FALSE(stage->getCommandWindow()->isVisible());
}
