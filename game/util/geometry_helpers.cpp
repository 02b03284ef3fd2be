/*
 * Plain geometry on points, rectangles and numbers, without shared state. The rectangle test
 * builds on the segment test by trying the four edges, and the accelerometer filters use Norm and
 * Clamp.
 */
#include "game/util/geometry_helpers.h"

#include <algorithm>
#include <cmath>

using engine::Point;
using engine::Rect;

bool LineIntersectLine(const Point& p1, const Point& p2, const Point& p3, const Point& p4) {
    // The cross product of the two directions: zero means parallel, or a segment of no length, and
    // would be divided by below.
    const float d = (p4.y - p3.y) * (p2.x - p1.x) - (p4.x - p3.x) * (p2.y - p1.y);
    if (d == 0) return false;
    // How far along p1-p2 the lines meet, from 0 to 1; ub is the same for p3-p4. For (0,0)-(2,2)
    // and (0,2)-(2,0), d is -8 and both are 0.5. The ends count as meeting.
    const float ua = ((p4.x - p3.x) * (p1.y - p3.y) - (p4.y - p3.y) * (p1.x - p3.x)) / d;
    if (ua < 0 || ua > 1) return false;
    const float ub = ((p2.x - p1.x) * (p1.y - p3.y) - (p2.y - p1.y) * (p1.x - p3.x)) / d;
    return ub >= 0 && ub <= 1;
}

namespace {
bool strictlyInside(const Point& p, const Rect& r) {
    return r.getMinX() < p.x && p.x < r.getMaxX() && r.getMinY() < p.y && p.y < r.getMaxY();
}
}  // namespace

bool LineIntersectsRect(const Point& p1, const Point& p2, const Rect& rect) {
    // A segment wholly inside crosses no edge, so the edge tests would miss it.
    if (strictlyInside(p1, rect) && strictlyInside(p2, rect)) return true;
    const Point bottomLeft(rect.getMinX(), rect.getMinY());
    const Point topLeft(rect.getMinX(), rect.getMaxY());
    const Point topRight(rect.getMaxX(), rect.getMaxY());
    const Point bottomRight(rect.getMaxX(), rect.getMinY());
    return LineIntersectLine(p1, p2, bottomLeft, topLeft) ||
           LineIntersectLine(p1, p2, topLeft, topRight) ||
           LineIntersectLine(p1, p2, bottomLeft, bottomRight) ||
           LineIntersectLine(p1, p2, bottomRight, topRight);
}

Rect RectIntersection(const Rect& a, const Rect& b) {
    const float minX = std::max(a.getMinX(), b.getMinX());
    const float minY = std::max(a.getMinY(), b.getMinY());
    const float maxX = std::min(a.getMaxX(), b.getMaxX());
    const float maxY = std::min(a.getMaxY(), b.getMaxY());
    // Not clamped: x ranges 0 to 2 and 5 to 8 give x = 5 and width -3, which tells the caller
    // there is no overlap.
    return Rect(minX, minY, maxX - minX, maxY - minY);
}

Point RectMidPoint(const Rect& rect) {
    return Point(rect.getMidX(), rect.getMidY());
}

double Norm(double x, double y, double z) {
    return std::sqrt(x * x + y * y + z * z);
}

double Clamp(double value, double low, double high) {
    if (value > high) return high;
    if (low > value) return low;
    return value;
}
