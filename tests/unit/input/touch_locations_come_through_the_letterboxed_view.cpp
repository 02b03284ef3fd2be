/*
 * Checks how frame pixels become design points when the frame is taller in proportion than the
 * design area. The fixture puts a 320 by 480 design into a 720 by 1280 frame and adds a layer that
 * records the locations it is given. Touches are queued and reach that layer when a frame runs.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/view.h"
#include "engine/scene/director.h"
#include "engine/scene/layer.h"
#include "engine/scene/scene.h"
#include "support/engine_fixture.h"

using namespace engine;
using Phase = TouchDispatcher::Phase;

namespace {
struct Catcher : Layer {
    // locations gets an entry for Began and another for Ended, while inView gets one for Began
    // alone.
    std::vector<Point> locations, inView;
    bool init() override {
        if (!Layer::init()) return false;
        setTouchMode(TouchMode::OneByOne);
        setTouchEnabled(true);
        return true;
    }
    bool onTouchBegan(Touch* t) override {
        locations.push_back(t->getLocation());
        inView.push_back(t->getLocationInView());
        // Claiming the touch is what entitles the layer to its Ended.
        return true;
    }
    void onTouchEnded(Touch* t) override { locations.push_back(t->getLocation()); }
};

class LetterboxedTouches : public milkatos::test::EngineTest {
  protected:
    void SetUp() override {
        EngineTest::SetUp();
        View::shared().setFrameSize(720, 1280);
        View::shared().setDesignResolutionSize(320, 480, ResolutionPolicy::ShowAll);
        Scene* scene = create<Scene>();
        catcher = create<Catcher>();
        scene->addChild(catcher);
        Director::shared().runWithScene(scene);
    }
    void TearDown() override {
        EngineTest::TearDown();
        // The view is shared, so the tall frame must not carry over into later tests.
        View::shared().setFrameSize(320, 480);
    }
    Catcher* catcher = nullptr;
};
}  // namespace

TEST_F(LetterboxedTouches, TheViewScalesUniformlyAndCentresTheDesignArea) {
    const View& view = View::shared();
    // The smaller of 720/320 = 2.25 and 1280/480 = 2.67 is used on both axes. The design is then
    // 1080 pixels high, and the 200 left over are split into bars of 100 above and below.
    EXPECT_FLOAT_EQ(view.getScaleX(), 2.25f);
    EXPECT_FLOAT_EQ(view.getScaleY(), 2.25f);
    EXPECT_EQ(view.getViewPortRect(), (Rect{0, 100, 720, 1080}));
    EXPECT_EQ(Director::shared().getWinSize(), (Size{320, 480}));
}

TEST_F(LetterboxedTouches, FramePixelsBecomeDesignPointsWithTheOriginAtTheLowerLeft) {
    struct Case {
        Point pixel;
        Point location;
        Point inView;
    };
    // For pixel (225, 325), x is 225/2.25 = 100 and y is (325-100)/2.25 = 100 from the top. The
    // location counts from the bottom instead, so its y is 480-100 = 380.
    const Case cases[] = {
        {{0, 100}, {0, 480}, {0, 0}},          // top-left corner of the design area
        {{720, 1180}, {320, 0}, {320, 480}},   // its lower-right corner
        {{360, 640}, {160, 240}, {160, 240}},  // the centre
        {{225, 325}, {100, 380}, {100, 100}},
    };
    int id = 0;
    // Each case gets its own finger id because none of these fingers is lifted; the queue order
    // keeps the results aligned with the cases.
    for (const Case& c : cases) Director::shared().queueTouch(Phase::Began, id++, c.pixel);
    frames(1);
    ASSERT_EQ(catcher->locations.size(), std::size(cases));
    for (size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_NEAR(catcher->locations[i].x, cases[i].location.x, 1e-3) << i;
        EXPECT_NEAR(catcher->locations[i].y, cases[i].location.y, 1e-3) << i;
        EXPECT_NEAR(catcher->inView[i].x, cases[i].inView.x, 1e-3) << i;
        EXPECT_NEAR(catcher->inView[i].y, cases[i].inView.y, 1e-3) << i;
    }
}

TEST_F(LetterboxedTouches, TheFixtureRoundTripsDesignPointsThroughThePixels) {
    // In this view (40, 440) corresponds to pixel (90, 190) and (280, 20) to pixel (630, 1135).
    touch(Phase::Began, 0, 40, 440);
    touch(Phase::Ended, 0, 280, 20);
    frames(1);
    ASSERT_EQ(catcher->locations.size(), 2u);
    EXPECT_NEAR(catcher->locations[0].x, 40, 1e-3);
    EXPECT_NEAR(catcher->locations[0].y, 440, 1e-3);
    EXPECT_NEAR(catcher->locations[1].x, 280, 1e-3);
    EXPECT_NEAR(catcher->locations[1].y, 20, 1e-3);
}
