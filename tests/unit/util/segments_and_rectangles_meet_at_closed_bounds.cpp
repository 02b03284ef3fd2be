/*
 * Tests segment crossings, segment-against-box hits and small rectangle and number helpers with
 * tables of exact cases. Touching counts as meeting for segments that are not parallel, while
 * parallel ones never meet. The box test accepts a segment that crosses an edge or lies wholly
 * inside.
 */
#include <gtest/gtest.h>

#include "game/util/geometry_helpers.h"

using engine::Point;
using engine::Rect;

// Collinear segments are parallel too, so they do not meet even where they overlap. In the two
// last rows the crossing point lies outside one segment: at x = 11 on a segment ending at 10, and
// at y = 0 below one starting at 1.
TEST(SegmentsMeet, AtSharedEndsAndCrossingsButNeverWhenParallel) {
    struct Case {
        Point p1, p2, p3, p4;
        bool meet;
        const char* what;
    };
    const Case cases[] = {
        {{0, 0}, {10, 10}, {0, 10}, {10, 0}, true, "crossing diagonals"},
        {{0, 0}, {10, 0}, {10, 0}, {10, 10}, true, "one shared end"},
        {{0, 0}, {10, 0}, {5, 0}, {5, 10}, true, "a T junction"},
        {{0, 0}, {10, 0}, {0, 1}, {10, 1}, false, "parallel"},
        {{0, 0}, {10, 0}, {5, 0}, {15, 0}, false, "collinear and overlapping"},
        {{0, 0}, {10, 0}, {11, -5}, {11, 5}, false, "the lines meet beyond the first segment"},
        {{0, 0}, {10, 0}, {5, 1}, {5, 10}, false, "the lines meet beyond the second segment"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineIntersectLine(c.p1, c.p2, c.p3, c.p4), c.meet) << c.what;
    }
}

TEST(SegmentsMeetRectangles, InsideOrAcrossAnEdge) {
    const Rect rect(0, 0, 10, 10);
    struct Case {
        Point p1, p2;
        bool meet;
        const char* what;
    };
    // The first row crosses no edge, so edge checks alone would miss it. The corner row has both
    // ends outside but cuts the box from (5, 10) to (10, 5).
    const Case cases[] = {
        {{2, 2}, {8, 8}, true, "strictly inside"},
        {{-5, 5}, {15, 5}, true, "through the box"},
        {{5, 5}, {5, 20}, true, "out through the top"},
        {{-5, -1}, {15, -1}, false, "below"},
        {{-5, 20}, {20, -5}, true, "across a corner region"},
        {{11, 0}, {11, 10}, false, "beside the right edge"},
        {{0, 5}, {5, 5}, true, "starting on the left edge"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LineIntersectsRect(c.p1, c.p2, rect), c.meet) << c.what;
    }
}

TEST(RectangleHelpers, OverlapIsNotClampedAndMidPointIsTheCentre) {
    EXPECT_EQ(RectIntersection(Rect(0, 0, 10, 10), Rect(5, 5, 10, 10)), Rect(5, 5, 5, 5));
    // The overlap runs from the larger start to the smaller end: 2 to 1 gives a size of -1.
    // Callers can tell disjoint boxes by the negative size.
    EXPECT_EQ(RectIntersection(Rect(0, 0, 1, 1), Rect(2, 2, 1, 1)), Rect(2, 2, -1, -1));
    EXPECT_EQ(RectIntersection(Rect(0, 0, 10, 10), Rect(2, 3, 4, 5)), Rect(2, 3, 4, 5));
    EXPECT_EQ(RectMidPoint(Rect(10, 20, 30, 40)), Point(25, 40));
}

TEST(ScalarHelpers, NormIsTheLengthAndClampPrefersTheUpperBound) {
    EXPECT_DOUBLE_EQ(Norm(2, 3, 6), 7.0);
    EXPECT_DOUBLE_EQ(Norm(0, -1, 0), 1.0);
    struct Case {
        double value, low, high, expected;
    };
    // The last row has its bounds the wrong way round: 1 is raised to 2, then cut to 0, so the
    // upper bound wins.
    const Case cases[] = {{5, 0, 3, 3}, {-1, 0, 3, 0}, {2, 0, 3, 2}, {0, 0, 3, 0}, {1, 2, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(Clamp(c.value, c.low, c.high), c.expected)
            << "Clamp(" << c.value << ", " << c.low << ", " << c.high << ")";
    }
}
