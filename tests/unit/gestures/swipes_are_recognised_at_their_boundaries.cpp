/*
 * Sends single strokes to a swipe recognizer and checks the limits of what it reports: travel,
 * allowed directions, time held, which finger counts and where the stroke starts and ends.
 * SwipeStage records direction and lift point from the callback, and the Swipes fixture runs it in
 * a live scene so that touches are dispatched as in play. The last tests take the recognizer out
 * of the scene, once from outside and once from within its own callback.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/gestures/swipe_gesture_recognizer.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
struct SwipeStage : Layer {
    std::vector<int> swipes;
    std::vector<Point> ends;
    SwipeGestureRecognizer* recognizer = nullptr;
    bool init() override {
        if (!Layer::init()) return false;
        recognizer = SwipeGestureRecognizer::create(this, callfuncO_selector(SwipeStage::didSwipe));
        addChild(recognizer);
        return true;
    }
    void didSwipe(Ref* sender) {
        auto* swipe = static_cast<Swipe*>(sender);
        swipes.push_back(swipe->getDirection());
        ends.push_back(swipe->getLocation());
    }
};

class Swipes : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        Scene* scene = create<Scene>();
        stage = create<SwipeStage>();
        scene->addChild(stage);
        Director::shared().runWithScene(scene);
    }
    // Finger 0 down at `from`, up at `to` `frames` frames later.
    void swipe(Point from, Point to, int framesHeld = 5, int id = 0) {
        touch(Phase::Began, id, from.x, from.y);
        frames(framesHeld);
        // No move is sent in between, so the recognizer has to take the travel from the lift
        // position itself.
        touch(Phase::Ended, id, to.x, to.y);
        frames(1);
    }
    SwipeStage* stage = nullptr;
};
}  // namespace

TEST_F(Swipes, TheFirstAllowedDirectionWithSixtyPointsOfTravelIsReported) {
    struct Case {
        Point to;  // from (160, 240)
        int mask;
        int expected;  // 0: nothing
    };
    // Travel counts along one axis at a time, and horizontal is tried before vertical. (220, 400)
    // is 60 right and 160 up and still reads as right; 219.5 is half a point short. With only up
    // and down allowed, (220, 300) falls through to up.
    const Case cases[] = {
        {{220, 240}, kSwipeDirectionAll, kSwipeDirectionRight},
        {{100, 240}, kSwipeDirectionAll, kSwipeDirectionLeft},
        {{160, 300}, kSwipeDirectionAll, kSwipeDirectionUp},
        {{160, 180}, kSwipeDirectionAll, kSwipeDirectionDown},
        {{219.5f, 240}, kSwipeDirectionAll, 0},
        {{220, 400}, kSwipeDirectionAll, kSwipeDirectionRight},  // a diagonal counts as horizontal
        {{90, 160}, kSwipeDirectionAll, kSwipeDirectionLeft},
        {{210, 290}, kSwipeDirectionAll, 0},  // 70 points away, but 50 along each axis
        {{220, 300}, kSwipeDirectionUp | kSwipeDirectionDown, kSwipeDirectionUp},
        {{160, 180}, kSwipeDirectionRight | kSwipeDirectionLeft | kSwipeDirectionUp, 0},
    };
    for (const Case& c : cases) {
        stage->swipes.clear();
        stage->recognizer->setDirection(c.mask);
        swipe({160, 240}, c.to);
        const std::vector<int> want =
            c.expected ? std::vector<int>{c.expected} : std::vector<int>{};
        EXPECT_EQ(stage->swipes, want) << c.to.x << "," << c.to.y << " mask " << c.mask;
    }
}

TEST_F(Swipes, EighteenFramesFromDownToUpCountAndNineteenDoNot) {
    // Eighteen frames of 1/60 s are 0.3 s. The list is not cleared between the strokes, so the
    // unchanged single entry afterwards means the second one was dropped.
    swipe({40, 100}, {200, 100}, 18);
    EXPECT_EQ(stage->swipes, (std::vector<int>{kSwipeDirectionRight}));
    swipe({40, 100}, {200, 100}, 19);
    EXPECT_EQ(stage->swipes, (std::vector<int>{kSwipeDirectionRight}));
}

TEST_F(Swipes, EighteenFramesCountWhateverFrameTheFingerWentDownIn) {
    // 1/60 has no exact binary value, so a span of 18 frames can come out slightly above or below
    // 0.3 s depending on the clock at the start. Each pass begins 20 frames after the one before
    // to try different starts.
    for (int start = 0; start < 12; ++start) {
        frames(1);
        stage->swipes.clear();
        swipe({40, 100}, {200, 100}, 18);
        EXPECT_EQ(stage->swipes.size(), 1u) << "after " << start << " extra frames";
    }
}

TEST_F(Swipes, TheSenderCarriesWhereTheFingerLifted) {
    swipe({300, 50}, {20, 70});
    ASSERT_EQ(stage->ends.size(), 1u);
    EXPECT_EQ(stage->ends[0], (Point{20, 70}));
}

TEST_F(Swipes, OnlyTheFirstFingerIsFollowedAndACancelledFingerGivesNothing) {
    touch(Phase::Began, 0, 100, 100);
    touch(Phase::Began, 1, 100, 300);
    frames(2);
    // Finger 1 lifts first and has travelled 200 points, but finger 0 came down first, so only its
    // 80 points downwards count.
    touch(Phase::Ended, 1, 300, 300);
    touch(Phase::Ended, 0, 100, 20);
    frames(1);
    EXPECT_EQ(stage->swipes, (std::vector<int>{kSwipeDirectionDown}));

    touch(Phase::Began, 2, 100, 100);
    frames(2);
    touch(Phase::Cancelled, 2, 300, 100);
    frames(1);
    // The cancelled finger must also free the recognizer, or this stroke would go unheard.
    swipe({100, 100}, {100, 200});
    EXPECT_EQ(stage->swipes, (std::vector<int>{kSwipeDirectionDown, kSwipeDirectionUp}));
}

TEST_F(Swipes, AFingerLiftedOutsideTheParentsContentBoxIsNoSwipe) {
    auto* panel = create<LayerColor>(Color4B{0, 0, 0, 255}, 100, 100);
    std::vector<int> panelSwipes;
    auto* recognizer = SwipeGestureRecognizer::create();
    recognizer->setCallback(
        [&](Ref* s) { panelSwipes.push_back(static_cast<Swipe*>(s)->getDirection()); });
    panel->addChild(recognizer);
    // The panel covers 50 to 150 on both axes. The strokes are 90, 91 and 100 points long, all
    // beyond the 60 needed, so only the box decides, and its edge at 150 still belongs to it.
    panel->setPosition(50, 50);
    stage->addChild(panel);
    swipe({60, 60}, {150, 60});    // ends on the right edge of the panel
    swipe({60, 60}, {151, 60});    // ends just outside
    swipe({40, 100}, {140, 100});  // starts outside
    EXPECT_EQ(panelSwipes, (std::vector<int>{kSwipeDirectionRight}));
}

TEST_F(Swipes, ARecognizerThatLeftTheSceneHearsNothingMore) {
    // Leaving the parent may drop the last reference, and the pointer is still used below.
    RetainGuard keep(stage->recognizer);
    stage->recognizer->removeFromParent();
    EXPECT_FALSE(Director::shared().getTouchDispatcher().hasTargetedDelegate(stage->recognizer));
    swipe({40, 100}, {200, 100});
    EXPECT_TRUE(stage->swipes.empty());
}

TEST_F(Swipes, ATargetThatRemovesTheRecognizerFromItsCallbackIsSafe) {
    stage->recognizer->setCallback([&](Ref*) {
        // No guard holds the recognizer here, so this may release it while its own callback is
        // running. The second stroke then finds no listener, and the count stays at one.
        stage->recognizer->removeFromParent();
        stage->recognizer = nullptr;
        stage->swipes.push_back(0);
    });
    swipe({40, 100}, {200, 100});
    swipe({40, 100}, {200, 100});
    EXPECT_EQ(stage->swipes.size(), 1u);
}
