/*
 * Checks the point list and the triangle strip of a Blade, the trail that follows a finger. push()
 * adds points at the head and fills wide gaps, the limit cuts the tail, and a drain timer takes
 * points off the tail until an auto-cleaned trail leaves its parent. Some tests read the blade's
 * own points and vertices, and others build the render queue to see what is really drawn. The
 * frame counts allow for one frame in which the drain timer is only armed.
 */
#include <cmath>
#include <vector>

#include "engine/render/texture_cache.h"
#include "game/effects/blade.h"
#include "support/effect_test.h"
#include "support/queue_vertices.h"

using engine::Point;

namespace {
constexpr const char* kImage = "streak.png";

class BladeTrail : public EffectTest {
  protected:
    Blade* addTrail(int limit = 40, float stroke = 6) {
        Blade* blade = Blade::create(kImage, stroke, limit);
        scene->addChild(blade);
        return blade;
    }
    // A straight run of `count` points, `spacing` apart along x, the last pushed at (start + …).
    static void pushRun(Blade* blade, int count, float spacing, Point start = {20, 100}) {
        for (int i = 0; i < count; ++i) blade->push(start + Point{spacing * i, 0});
    }
    // Counts what reaches the render queue, so it also shows that a trail too short to draw adds
    // nothing there.
    size_t drawnVertices() {
        engine::Director::shared().buildRenderQueue();
        return milkatos::test::queueVertices(engine::Director::shared().getRenderQueue()).size();
    }
};

void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}
}  // namespace

TEST_F(BladeTrail, PointsFarFromTheHeadAreFilledInLessThanTenPointsApart) {
    // The number added is the whole tens in the distance plus one: 9.9 gives 1, 10 gives 2 and 25
    // gives 3.
    const struct {
        float distance;
        size_t added;
    } cases[] = {{0, 1}, {9.9f, 1}, {10, 2}, {25, 3}, {100, 11}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "pushed " << c.distance << " points away");
        Blade* blade = addTrail();
        blade->push({50, 50});
        blade->push({50 + c.distance, 50});
        const auto& points = blade->getPoints();
        ASSERT_EQ(points.size(), 1 + c.added);
        expectNear(points.front(), {50 + c.distance, 50});
        // Always less than ten because of that extra point: 10 / 2 is 5, and 25 / 3 is about 8.3.
        // The list runs from the newest point to the oldest, so x falls along it.
        const float spacing = c.distance / static_cast<float>(c.added);
        for (size_t i = 0; i + 1 < points.size(); ++i) {
            EXPECT_NEAR(points[i].x - points[i + 1].x, spacing, 1e-3f);
            EXPECT_LT(points[i].x - points[i + 1].x, Blade::kPointSpacing);
        }
    }
}

TEST_F(BladeTrail, KeepsAtMostItsLimitOfPointsAndDrawsTwoPerPointLessTwo) {
    Blade* blade = addTrail(40);
    pushRun(blade, 100, 5);
    ASSERT_EQ(blade->getPoints().size(), 40u);
    // Pushes 0 to 99 land at x = 20 to 515. The newest 40 are pushes 60 to 99, so the tail now
    // sits at 320.
    expectNear(blade->getPoints().front(), {20 + 5 * 99, 100});
    expectNear(blade->getPoints().back(), {20 + 5 * 60, 100});
    // The head and the tail have one vertex each and the 38 points between have two: 2 × 40 − 2 =
    // 78.
    EXPECT_EQ(blade->getVertexCount(), 78);
    EXPECT_EQ(drawnVertices(), 78u);
}

TEST_F(BladeTrail, TheStripNarrowsFromJustBehindTheHeadToAPointAtTheTail) {
    Blade* blade = addTrail(40, 6);
    pushRun(blade, 6, 5);  // newest at x = 45, oldest at x = 20
    ASSERT_EQ(blade->getVertexCount(), 10);
    // Vertex 0 is the head, point i takes vertices 2i − 1 and 2i, and the last vertex is the tail.
    // Point 1, for example, is at x = 40 with half-width 5, so its pair lies at y = 95 and y =
    // 105.
    const auto& v = blade->getVertices();
    const auto& uv = blade->getTexCoords();
    expectNear(v[0], {45, 100});
    expectNear(uv[0], {0, 0.5f});
    // Half-widths 6 − i × 6/6 at points 1 to 4; the trail runs towards −x, so +y is its left.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(testing::Message() << "point " << i);
        const float x = 45 - 5.0f * static_cast<float>(i);
        const float width = 6 - static_cast<float>(i);
        expectNear(v[2 * i - 1], {x, 100 - width});
        expectNear(v[2 * i], {x, 100 + width});
        // Only the first pair takes the quarter mark of the texture. The later pairs all take the
        // middle, so the same column of the picture is stretched along the trail between its two
        // ends.
        const float u = i == 1 ? 0.25f : 0.5f;
        expectNear(uv[2 * i - 1], {u, 1});
        expectNear(uv[2 * i], {u, 0});
    }
    expectNear(v[9], {20, 100});
    expectNear(uv[9], {0.75f, 0.5f});
}

TEST_F(BladeTrail, IsTintedByItsColourAndOpacityOnItsTexture) {
    Blade* blade = addTrail();
    blade->setColor({255, 128, 0});
    blade->setOpacity(100);
    pushRun(blade, 4, 5);
    engine::Director::shared().buildRenderQueue();
    const auto& queue = engine::Director::shared().getRenderQueue();
    ASSERT_EQ(queue.commands().size(), 1u);
    EXPECT_EQ(queue.commands()[0].texture, blade->getTexture());
    EXPECT_EQ(queue.commands()[0].kind, engine::DrawCommand::Kind::Strip);
    EXPECT_EQ(queue.commands()[0].count, 4u + 2u);  // four triangles
    for (const auto& vertex : milkatos::test::queueVertices(queue))
        EXPECT_EQ(vertex.color, (engine::Color4B{255, 128, 0, 100}));
}

TEST_F(BladeTrail, FewerThanThreePointsDrawNothing) {
    Blade* blade = addTrail();
    blade->push({10, 10});
    blade->push({15, 10});
    EXPECT_EQ(blade->getVertexCount(), 0);
    EXPECT_EQ(drawnVertices(), 0u);
    blade->push({18, 10});
    // Three points are the fewest that draw: 2 × 3 − 2 = 4 vertices. Taking one away again empties
    // the strip.
    EXPECT_EQ(drawnVertices(), 4u);
    blade->pop(1);
    EXPECT_EQ(drawnVertices(), 0u);
}

TEST_F(BladeTrail, AnAutoCleanedTrailLosesAPointEveryFrameAndLeavesBelowThree) {
    // This reference keeps the blade readable after it has left its parent, when nothing else may
    // be holding it.
    engine::RefPtr<Blade> blade = addTrail();
    pushRun(blade, 10, 5);
    blade->autoCleanup();
    EXPECT_FLOAT_EQ(blade->getDrainInterval(), 1.0f / 60.0f);
    frames(1);  // arms the drain timer
    std::vector<size_t> pointsAfterFrame;
    // The cap of 20 ends the loop even if the trail never leaves.
    while (blade->getParent() && pointsAfterFrame.size() < 20) {
        frames(1);
        pointsAfterFrame.push_back(blade->getPoints().size());
    }
    // One point goes each frame from 10 down to 3. The next drain would leave two, too few to
    // draw, so the trail drops all its points and leaves in that same frame.
    EXPECT_EQ(pointsAfterFrame, (std::vector<size_t>{9, 8, 7, 6, 5, 4, 3, 0}));
    EXPECT_EQ(blade->getParent(), nullptr);
    EXPECT_FALSE(blade->isScheduled(schedule_selector(Blade::popLastOne)));
}

TEST_F(BladeTrail, ATrailOnlyItsParentHoldsEndsItselfCleanly) {
    Blade* blade = addTrail();
    pushRun(blade, 4, 5);
    blade->autoCleanup();
    // One frame arms the timer, the next brings four points down to three and the third ends the
    // trail. Nobody else holds it, so it is removed from inside its own timer with no reference of
    // the test's to keep it alive.
    frames(5);
    EXPECT_EQ(scene->getChildrenCount(), 0);
}

TEST_F(BladeTrail, ADrainIntervalDrainsWithoutLeavingAndZeroStopsIt) {
    Blade* blade = addTrail();
    pushRun(blade, 10, 5);
    blade->setDrainInterval(0.1f);
    // A tenth of a second is 6 frames, so the 12 frames after the arming one take two points: 10 −
    // 2 = 8.
    frames(1 + 12);
    EXPECT_EQ(blade->getPoints().size(), 8u);
    blade->setDrainInterval(0);
    frames(30);
    EXPECT_EQ(blade->getPoints().size(), 8u);
    pushRun(blade, 0, 5);
    // Eight points at one a frame are gone well within the 30 frames. The frames left over show
    // that draining an empty trail does no harm and does not remove it.
    blade->setDrainInterval(1.0f / 60.0f);
    frames(30);
    EXPECT_EQ(blade->getPoints().size(), 0u);
    EXPECT_EQ(blade->getParent(), scene) << "only an auto-cleaned trail leaves";
}

TEST_F(BladeTrail, AtContentScaleTwoPointsAndStrokeAreInPixels) {
    engine::Director::shared().setContentScaleFactor(2);
    Blade* blade = addTrail(40, 6);
    // At scale 2 the stroke of 6 becomes 12 pixels and the point {10, 24} becomes {20, 48}. The
    // spacing rule is applied to these doubled values.
    EXPECT_EQ(blade->getStroke(), 12);
    blade->push({10, 20});
    blade->push({10, 24});
    expectNear(blade->getPoints().front(), {20, 48});
    EXPECT_EQ(blade->getPoints().size(), 2u) << "8 pixels from the head: no filling in";
}

TEST_F(BladeTrail, HoldsItsTextureForItsWholeLife) {
    engine::Texture* texture = engine::TextureCache::shared().addImage(kImage);
    const uint32_t before = texture->getReferenceCount();
    {
        engine::RefPtr<Blade> blade = Blade::create(kImage, 6, 40);
        EXPECT_EQ(blade->getTexture(), texture);
        // The blade takes exactly one reference of its own, on top of those already there from
        // loading the picture.
        EXPECT_EQ(texture->getReferenceCount(), before + 1);
        // The blade is also held by the autorelease pool. Draining it here leaves the RefPtr as
        // the last holder, so the end of the block destroys the blade and gives the texture back
        // before the final count.
        engine::AutoreleasePool::shared().drain();
    }
    EXPECT_EQ(texture->getReferenceCount(), before);
}
