/*
 * Steps an AnimationHelper frame by frame and compares the rectangle index it shows with a list
 * worked out by hand. An animation is a table of rectangles, a sequence of indices into it, a
 * length in entries and a number of ticks for each entry. Time passes only through update, at 60
 * frames a second, so one frame is one tick at ratio 1. An optional end callback is asked after
 * the first play through and can hold the animation.
 */
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/sprite.h"
#include "game/ui/animation_helper.h"
#include "support/engine_fixture.h"

using engine::Rect;

namespace {
// Each rectangle starts at ten times its index, so the x of the sprite's texture rectangle tells
// which one was applied.
const Rect kRects[4] = {{0, 0, 10, 10}, {10, 0, 10, 10}, {20, 0, 10, 10}, {30, 0, 10, 10}};
const int kSequence[3] = {1, 2, 3};
constexpr float kFrame = 1.0f / 60.0f;

// The rectangle indices shown after each of `frames` frames.
std::vector<int> play(AnimationHelper& helper, int frames) {
    std::vector<int> shown;
    for (int i = 0; i < frames; ++i) {
        // The index is read after the update, so the list leaves out what was shown before the
        // first frame.
        helper.update(kFrame);
        shown.push_back(helper.getShownIndex());
    }
    return shown;
}

// Expands pairs of index and count into a flat list: {1, 2}, {3, 1} becomes 1, 1, 3.
std::vector<int> repeated(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (auto [index, count] : runs) out.insert(out.end(), count, index);
    return out;
}
}  // namespace

class AnimationHelperFrames : public milkatos::test::EngineTest {
  protected:
    engine::RefPtr<engine::Sprite> sprite = engine::create<engine::Sprite>();
};

TEST_F(AnimationHelperFrames, StartsShowingNothingWithRatioOne) {
    AnimationHelper helper(sprite);
    EXPECT_EQ(helper.getShownIndex(), -1);
    EXPECT_EQ(helper.getAnimationRatio(), 1.0f);
    EXPECT_EQ(helper.getTarget(), sprite.get());
    helper.update(kFrame);
    // An update without an animation must leave the index at -1.
    EXPECT_EQ(helper.getShownIndex(), -1);
}

TEST_F(AnimationHelperFrames, EachEntryLastsItsTicksAndTheSequenceLoops) {
    AnimationHelper helper(sprite);
    helper.setAnim(kRects, kSequence, 3, 5);
    EXPECT_EQ(helper.getShownIndex(), 1);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 10);
    // 5 ticks = 1/12 s per entry, 15 ticks = 1/4 s per loop; frame n shows tick n.
    const std::vector<int> expected = repeated({{1, 4}, {2, 5}, {3, 5}, {1, 5}, {2, 5}, {3, 1}});
    EXPECT_EQ(play(helper, 25), expected);
    EXPECT_EQ(sprite->getTextureRect().origin.x, 30);
}

TEST_F(AnimationHelperFrames, ARatioOfTwoRunsTwiceAsFast) {
    AnimationHelper helper(sprite);
    helper.setAnimationRatio(2);
    helper.setAnim(kRects, kSequence, 3, 5);
    // Frame n now shows tick 2n. With 5 ticks an entry, ticks 2 and 4 fall in the first, 6 and 8
    // in the second, and 10, 12 and 14 in the third, so the runs are uneven.
    const std::vector<int> expected = repeated({{1, 2}, {2, 2}, {3, 3}, {1, 2}, {2, 3}});
    EXPECT_EQ(play(helper, 12), expected);
}

TEST_F(AnimationHelperFrames, TheEndCallbackFirstRunsAfterOnePlayThroughThenEveryFrame) {
    AnimationHelper helper(sprite);
    std::vector<int> calledAt;
    // The callback captures this by reference and the loop below counts with it, so each call
    // records the frame it came in.
    int frame = 0;
    helper.setAnim(kRects, kSequence, 2, 10, [&] {
        calledAt.push_back(frame);
        return true;
    });
    EXPECT_EQ(helper.getShownIndex(), 0);
    for (frame = 1; frame <= 22; ++frame) helper.update(kFrame);
    // 2 entries × 10 ticks: 1/3 s.
    EXPECT_EQ(calledAt, (std::vector<int>{20, 21, 22}));
    // Returning true lets the loop go on: tick 22 is tick 2 of the second round, in the first
    // entry.
    EXPECT_EQ(helper.getShownIndex(), 1);
}

TEST_F(AnimationHelperFrames, AnEndCallbackReturningFalseStopsThatFramesStep) {
    AnimationHelper helper(sprite);
    helper.setAnim(kRects, kSequence, 2, 1, [] { return false; });
    const std::vector<int> shown = play(helper, 4);
    // Frame 1 moves on to the second entry, index 2. From frame 2 the play through is over and the
    // callback refuses each step, so the index does not return to 1.
    EXPECT_EQ(shown, (std::vector<int>{2, 2, 2, 2}));
}

TEST_F(AnimationHelperFrames, SettingAnAnimationWithoutCallbackForgetsTheOldOne) {
    AnimationHelper helper(sprite);
    int calls = 0;
    // The comma expression counts the call and then returns true. One entry of one tick ends at
    // frame 1, so three frames give three calls.
    helper.setAnim(kRects, kSequence, 1, 1, [&] { return ++calls, true; });
    play(helper, 3);
    EXPECT_EQ(calls, 3);
    helper.setAnim(kRects, kSequence, 1, 1);
    play(helper, 3);
    // The count stays at 3 because the new animation was set without a callback; a leftover one
    // would have raised it to 6.
    EXPECT_EQ(calls, 3);
}

TEST_F(AnimationHelperFrames, WithoutATargetOrASequenceNothingHappens) {
    AnimationHelper noTarget;
    noTarget.setAnim(kRects, kSequence, 3, 1);
    play(noTarget, 3);
    EXPECT_EQ(noTarget.getShownIndex(), -1);

    AnimationHelper empty(sprite);
    // A length of 0 makes a loop of no duration, which must be left alone and not stepped.
    empty.setAnim(kRects, kSequence, 0, 1);
    play(empty, 3);
    EXPECT_EQ(empty.getShownIndex(), -1);
}
