/*
 * Runs timed actions through a table of expected node values at the start, the middle and the end
 * of their two seconds. Each row prepares a node, makes the action and names a reader that turns
 * the node's state into a list of floats, so one test body serves position, scale, rotation,
 * opacity and colour alike. The same rows are run again on clones. Blink has a test of its own,
 * because it switches visibility instead of moving a value.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/actions/actions.h"
#include "engine/scene/node.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
using Values = std::vector<float>;

// The readers share one signature, so a row of the table can name whichever property its action
// changes.
Values position(const Node* n) {
    return {n->getPositionX(), n->getPositionY()};
}
Values scale(const Node* n) {
    return {n->getScaleX(), n->getScaleY()};
}
Values rotation(const Node* n) {
    return {n->getRotation()};
}
// Braces reject an implicit narrowing from an integer type to float, hence the cast.
Values opacity(const Node* n) {
    return {static_cast<float>(n->getOpacity())};
}
Values color(const Node* n) {
    const Color3B c = n->getColor();
    return {static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b)};
}

struct Case {
    std::string name;
    // Puts the node into its starting state; it must run before startWithTarget(), as the actions
    // take their start values from the node.
    std::function<void(Node*)> prepare;
    std::function<ActionInterval*()> make;  // every action lasts 2 s
    std::function<Values(const Node*)> read;
    // The middle is halfway between the ends, plus the hop for a jump: 8 / 2 + 30 = 34. Opacity
    // and colour drop the fraction: 255 to 100 is 177.5 halfway and reads 177. RotateTo turns the
    // short way and does not wrap its result: from 170 to -170 is +20 degrees, so it ends at 190,
    // and an exact half turn goes clockwise, from 0 to 180.
    Values start, middle, end;
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// clang-format off
const Case kCases[] = {
    {"MoveTo", [](Node* n) { n->setPosition(20, 10); }, [] { return MoveTo::create(2, {100, 50}); },
     position, {20, 10}, {60, 30}, {100, 50}},
    {"MoveBy", [](Node* n) { n->setPosition(20, 10); }, [] { return MoveBy::create(2, {10, -20}); },
     position, {20, 10}, {25, 0}, {30, -10}},
    {"JumpByOneHopIsAtItsTopHalfWay", [](Node*) {},
     [] { return JumpBy::create(2, {40, 8}, 30, 1); }, position, {0, 0}, {20, 34}, {40, 8}},
    {"JumpByTwoHopsLandsHalfWay", [](Node*) {}, [] { return JumpBy::create(2, {40, 0}, 30, 2); },
     position, {0, 0}, {20, 0}, {40, 0}},
    {"ScaleToUniform", [](Node*) {}, [] { return ScaleTo::create(2, 3); }, scale, {1, 1}, {2, 2},
     {3, 3}},
    {"ScaleToEachAxisToZero", [](Node*) {}, [] { return ScaleTo::create(2, 2, 0); }, scale,
     {1, 1}, {1.5f, 0.5f}, {2, 0}},
    {"ScaleByMultipliesTheStart", [](Node* n) { n->setScale(2); },
     [] { return ScaleBy::create(2, 3); }, scale, {2, 2}, {4, 4}, {6, 6}},
    {"RotateTo", [](Node*) {}, [] { return RotateTo::create(2, 90); }, rotation, {0}, {45}, {90}},
    {"RotateToCrossesPlusMinus180TheShortWay", [](Node* n) { n->setRotation(170); },
     [] { return RotateTo::create(2, -170); }, rotation, {170}, {180}, {190}},
    {"RotateToHalfATurnGoesClockwise", [](Node*) {}, [] { return RotateTo::create(2, -180); },
     rotation, {0}, {90}, {180}},
    {"RotateToKeepsTheStartAngle", [](Node* n) { n->setRotation(350); },
     [] { return RotateTo::create(2, 0); }, rotation, {350}, {355}, {360}},
    {"RotateBy", [](Node* n) { n->setRotation(30); }, [] { return RotateBy::create(2, 1080); },
     rotation, {30}, {570}, {1110}},
    {"FadeInFromTheCurrentOpacity", [](Node* n) { n->setOpacity(128); },
     [] { return FadeIn::create(2); }, opacity, {128}, {191}, {255}},
    {"FadeOutFromTheCurrentOpacity", [](Node* n) { n->setOpacity(128); },
     [] { return FadeOut::create(2); }, opacity, {128}, {64}, {0}},
    {"FadeToTruncates", [](Node*) {}, [] { return FadeTo::create(2, 100); }, opacity, {255},
     {177}, {100}},
    {"TintTo", [](Node*) {}, [] { return TintTo::create(2, {0, 100, 255}); }, color,
     {255, 255, 255}, {127, 177, 255}, {0, 100, 255}},
    {"DelayTimeChangesNothing", [](Node* n) { n->setPosition(5, 6); },
     [] { return DelayTime::create(2); }, position, {5, 6}, {5, 6}, {5, 6}},
};
// clang-format on

class EveryAction : public milkatos::test::EngineTest,
                    public ::testing::WithParamInterface<Case> {};

void expectValues(const Values& actual, const Values& expected, const char* when) {
    // The sizes must match before the loop indexes both lists; a failed ASSERT leaves just this
    // helper, not the calling test.
    ASSERT_EQ(actual.size(), expected.size()) << when;
    for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-4) << when;
}
}  // namespace

TEST_P(EveryAction, IsAtItsStartOnTheFirstStepHalfWayAfterHalfTheTimeAndAtItsEndAfterAll) {
    const Case& c = GetParam();
    RefPtr<Node> node = create<Node>();
    c.prepare(node);
    RefPtr<ActionInterval> action = c.make();
    action->startWithTarget(node);
    action->step(1.0f / 60);  // the first step counts no time
    expectValues(c.read(node), c.start, "start");
    // As the first step added nothing, this one lands on exactly 1 s of 2 s; had the 1/60 s
    // counted, the middle values would be overshot.
    action->step(1);
    expectValues(c.read(node), c.middle, "middle");
    EXPECT_FALSE(action->isDone());
    action->step(1);
    expectValues(c.read(node), c.end, "end");
    EXPECT_TRUE(action->isDone());
}

TEST_P(EveryAction, HasACloneThatStartsAfreshFromItsOwnTarget) {
    const Case& c = GetParam();
    RefPtr<ActionInterval> original = c.make();
    RefPtr<Node> node = create<Node>();
    c.prepare(node);
    // The original is never started, so the copy has no start values to inherit and must read them
    // from the node.
    RefPtr<ActionInterval> copy = original->clone();
    ASSERT_NE(copy.get(), original.get());
    EXPECT_EQ(copy->getDuration(), 2.0f);
    copy->startWithTarget(node);
    // Uses up the first step that counts no time, so that the next one covers the whole 2 s at
    // once.
    copy->step(0);
    copy->step(2);
    expectValues(c.read(node), c.end, "end of the clone");
}

INSTANTIATE_TEST_SUITE_P(Table, EveryAction, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

class BlinkAction : public milkatos::test::EngineTest {};

TEST_F(BlinkAction, ShowsInTheSecondHalfOfEachSliceAndRestoresTheVisibilityItFound) {
    // Running from both visibilities shows that the blink pattern does not depend on what it
    // found.
    for (bool visibleAtStart : {true, false}) {
        RefPtr<Node> node = create<Node>();
        node->setVisible(visibleAtStart);
        RefPtr<Blink> blink = Blink::create(2, 2);  // slices of half the progress
        blink->startWithTarget(node);
        std::vector<bool> seen;
        // Two blinks give the slices 0 to 0.5 and 0.5 to 1. 0.1 and 0.6 fall into the first half
        // of their slice and hide the node; 0.3 and 0.8 fall into the second half and show it.
        for (float t : {0.1f, 0.3f, 0.6f, 0.8f}) {
            blink->update(t);
            seen.push_back(node->isVisible());
        }
        EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
        // The last update left the node visible, so the run that began hidden is the one that
        // proves the restoring.
        blink->stop();
        EXPECT_EQ(node->isVisible(), visibleAtStart);
    }
}
