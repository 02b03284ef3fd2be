/*
 * Checks how easing actions bend the progress of the action they wrap, and how moves without
 * duration behave. A table pairs a raw progress with the eased one, and a parameterised test feeds
 * it to an ease around a 100-unit move, so the node's x shows the eased progress directly. The
 * remaining tests run eased and plain moves of zero or negative length, which must arrive on their
 * first step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/actions/actions.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;

namespace {
struct Case {
    // Becomes part of the GoogleTest test name, so it must be unique and made of letters and
    // digits.
    std::string name;
    std::function<ActionEase*(ActionInterval*)> make;
    // Raw progress from 0 to 1 handed to update(); `eased` is the fraction of the move expected
    // for it.
    float t;
    float eased;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Case.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

ActionEase* easeIn(ActionInterval* a, float r) {
    return EaseIn::create(a, r);
}
ActionEase* easeOut(ActionInterval* a, float r) {
    return EaseOut::create(a, r);
}
ActionEase* easeInOut(ActionInterval* a, float r) {
    return EaseInOut::create(a, r);
}

// With rate r, In gives t^r (0.25^2 = 0.0625) and Out gives t^(1/r) (0.25^0.5 = 0.5). InOut joins
// two halves: 0.5 * 0.5^2 = 0.125 at a quarter and 1 - 0.125 = 0.875 at three quarters.
// ExponentialOut gives 1 - 2^(-10t), which is 1 - 1/32 = 0.96875 at half. At t = 1 that formula
// would stop just short, at about 0.999, so the end has a row of its own that expects exactly 1.
const Case kCases[] = {
    {"In2AtAQuarter", [](auto* a) { return easeIn(a, 2); }, 0.25f, 0.0625f},
    {"In2AtHalf", [](auto* a) { return easeIn(a, 2); }, 0.5f, 0.25f},
    {"In2Point5AtHalf", [](auto* a) { return easeIn(a, 2.5f); }, 0.5f, 0.1767767f},
    {"In2Point5AtTheEnd", [](auto* a) { return easeIn(a, 2.5f); }, 1, 1},
    {"Out2AtAQuarter", [](auto* a) { return easeOut(a, 2); }, 0.25f, 0.5f},
    {"Out2AtTheStart", [](auto* a) { return easeOut(a, 2); }, 0, 0},
    {"InOut2AtAQuarter", [](auto* a) { return easeInOut(a, 2); }, 0.25f, 0.125f},
    {"InOut2AtHalf", [](auto* a) { return easeInOut(a, 2); }, 0.5f, 0.5f},
    {"InOut2AtThreeQuarters", [](auto* a) { return easeInOut(a, 2); }, 0.75f, 0.875f},
    {"ExponentialOutAtTheStart", [](auto* a) { return EaseExponentialOut::create(a); }, 0, 0},
    {"ExponentialOutAtHalf", [](auto* a) { return EaseExponentialOut::create(a); }, 0.5f, 0.96875f},
    {"ExponentialOutIsExactlyOneAtTheEnd", [](auto* a) { return EaseExponentialOut::create(a); }, 1,
     1},
};

class Ease : public milkatos::test::EngineTest, public ::testing::WithParamInterface<Case> {};
}  // namespace

TEST_P(Ease, MovesTheInnerActionToItsEasedProgress) {
    const Case& c = GetParam();
    RefPtr<Node> node = create<Node>();
    RefPtr<ActionEase> ease = c.make(MoveBy::create(2, {100, 0}));
    EXPECT_EQ(ease->getDuration(), 2.0f);
    ease->startWithTarget(node);
    // Calling update() directly bypasses the step timing, so the ease sees exactly c.t.
    ease->update(c.t);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100 * c.eased);
    // Cloned after the original has started and moved its node; the copy must still work from its
    // own target.
    RefPtr<ActionInterval> copy = ease->clone();
    RefPtr<Node> other = create<Node>();
    copy->startWithTarget(other);
    copy->update(c.t);
    EXPECT_FLOAT_EQ(other->getPositionX(), 100 * c.eased);
}

INSTANTIATE_TEST_SUITE_P(Table, Ease, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return info.param.name; });

class ZeroDurationEase : public milkatos::test::EngineTest {};

TEST_F(ZeroDurationEase, ArrivesAtOnceWithoutDividingByZero) {
    // An object already home gets a return move of duration 0 to the spot it is on.
    Scene* scene = create<Scene>();
    Director::shared().runWithScene(scene);
    Node* home = create<Node>();
    Node* away = create<Node>();
    scene->addChild(home);
    scene->addChild(away);
    home->setPosition(40, 120);
    away->setPosition(40, 200);
    // `home` has no distance to cover and `away` has 80 units, yet both must finish within the one
    // frame.
    home->runAction(EaseIn::create(MoveTo::create(0, {40, 120}), 2));
    away->runAction(EaseOut::create(MoveTo::create(0, {40, 120}), 2));
    frames(1);
    EXPECT_EQ(home->getPosition(), (Point{40, 120}));
    EXPECT_EQ(away->getPosition(), (Point{40, 120}));
    EXPECT_EQ(home->numberOfRunningActions(), 0u);
    EXPECT_EQ(away->numberOfRunningActions(), 0u);
}

TEST_F(ZeroDurationEase, NegativeDurationsCountAsZero) {
    RefPtr<Node> node = create<Node>();
    RefPtr<MoveTo> move = MoveTo::create(-1, {5, 5});
    EXPECT_EQ(move->getDuration(), 0.0f);
    move->startWithTarget(node);
    // A single step is enough: with the duration of -1 stored as 0, the move is at its end at
    // once.
    move->step(1.0f / 60);
    EXPECT_EQ(node->getPosition(), (Point{5, 5}));
    EXPECT_TRUE(move->isDone());
}
