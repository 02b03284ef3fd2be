/*
 * Value types for 2D points, sizes, rectangles and affine transforms, with the vector arithmetic
 * built on them. All values are single-precision floats, and operations return new values except
 * for += and -=, which change the point they are called on. The short ccp helpers are computed
 * inline from Point's operators and fields, while the longer transform functions are only declared
 * here.
 */
#pragma once

#include <cmath>

namespace engine {

struct Point {
    float x = 0;
    float y = 0;
    constexpr Point() = default;
    constexpr Point(float x_, float y_) : x(x_), y(y_) {}
    constexpr Point operator+(const Point& o) const { return {x + o.x, y + o.y}; }
    constexpr Point operator-(const Point& o) const { return {x - o.x, y - o.y}; }
    constexpr Point operator-() const { return {-x, -y}; }
    constexpr Point operator*(float s) const { return {x * s, y * s}; }
    // There is no check for zero: dividing by 0 gives infinities or NaN.
    constexpr Point operator/(float s) const { return {x / s, y / s}; }
    Point& operator+=(const Point& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Point& operator-=(const Point& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    // Exact float comparison with no tolerance, so results reached by different arithmetic may be
    // unequal; NaN never equals itself.
    constexpr bool operator==(const Point& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Point& o) const { return !(*this == o); }
};

struct Size {
    float width = 0;
    float height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size& o) const {
        return width == o.width && height == o.height;
    }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
};

// Rectangles are closed: points on an edge are inside, rectangles touching at an edge intersect.
struct Rect {
    // The corner with the smallest x and y, as long as the size is not negative.
    Point origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Point o, Size s) : origin(o), size(s) {}
    // The getters do not normalise: with a negative width getMaxX lies below getMinX, and
    // containsPoint finds nothing inside.
    float getMinX() const { return origin.x; }
    float getMidX() const { return origin.x + size.width / 2.0f; }
    float getMaxX() const { return origin.x + size.width; }
    float getMinY() const { return origin.y; }
    float getMidY() const { return origin.y + size.height / 2.0f; }
    float getMaxY() const { return origin.y + size.height; }
    // Both ends count, so a point on the border shared by two adjacent rectangles lies in both.
    bool containsPoint(const Point& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    bool intersectsRect(const Rect& r) const {
        // Looks for a gap on either axis and negates the answer: x ranges 0 to 2 and 2 to 5 leave
        // none, since 2 < 2 is false.
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    constexpr bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
    constexpr bool operator!=(const Rect& o) const { return !(*this == o); }
};

inline constexpr Point PointZero{0, 0};
inline constexpr Size SizeZero{0, 0};
inline constexpr Rect RectZero{0, 0, 0, 0};

// x' = a·x + c·y + tx;  y' = b·x + d·y + ty
struct AffineTransform {
    // The defaults form the identity. (a, b) is where the unit x vector goes, (c, d) where the
    // unit y vector goes.
    float a = 1, b = 0, c = 0, d = 1;
    float tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }
    static AffineTransform make(float a, float b, float c, float d, float tx, float ty) {
        AffineTransform t;
        t.a = a;
        t.b = b;
        t.c = c;
        t.d = d;
        t.tx = tx;
        t.ty = ty;
        return t;
    }
    static AffineTransform translation(float x, float y) { return make(1, 0, 0, 1, x, y); }
    bool operator==(const AffineTransform& o) const {
        return a == o.a && b == o.b && c == o.c && d == o.d && tx == o.tx && ty == o.ty;
    }
};

Point PointApplyAffineTransform(const Point& p, const AffineTransform& t);
Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t);
// The axis-aligned bounding box of the transformed rectangle.
Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t);
AffineTransform AffineTransformTranslate(const AffineTransform& t, float x, float y);
AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy);
// Angle in radians, counter-clockwise.
AffineTransform AffineTransformRotate(const AffineTransform& t, float angle);
// First t1, then t2.
AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2);
// A singular transform inverts to one that maps everything far away (never a crash, never NaN),
// so hit tests against a node flattened to scale 0 simply fail.
AffineTransform AffineTransformInvert(const AffineTransform& t);
bool AffineTransformIsSingular(const AffineTransform& t);

// Point helpers in the style the game code uses.
inline Point ccp(float x, float y) {
    return {x, y};
}
inline Point ccpAdd(const Point& a, const Point& b) {
    return a + b;
}
inline Point ccpSub(const Point& a, const Point& b) {
    return a - b;
}
inline Point ccpNeg(const Point& a) {
    return -a;
}
inline Point ccpMult(const Point& a, float s) {
    return a * s;
}
inline float ccpDot(const Point& a, const Point& b) {
    return a.x * b.x + a.y * b.y;
}
// With y pointing up, positive when b lies counter-clockwise from a and negative when clockwise; 0
// when they are parallel or either is zero. (1, 0) and (0, 1) give 1.
inline float ccpCross(const Point& a, const Point& b) {
    return a.x * b.y - a.y * b.x;
}
// Saves the square root when lengths are only compared; the limit must then be squared too, 25 for
// a length of 5.
inline float ccpLengthSQ(const Point& a) {
    return ccpDot(a, a);
}
inline float ccpLength(const Point& a) {
    return std::sqrt(ccpLengthSQ(a));
}
inline float ccpDistance(const Point& a, const Point& b) {
    return ccpLength(a - b);
}
// A zero vector normalises to (0, 0) rather than NaN.
inline Point ccpNormalize(const Point& a) {
    // (3, 4) has length 5 and becomes (0.6, 0.8).
    float l = ccpLength(a);
    return l == 0 ? Point{0, 0} : a * (1.0f / l);
}
// Unit vector at `radians`, counter-clockwise from +x.
inline Point ccpForAngle(float radians) {
    return {std::cos(radians), std::sin(radians)};
}
// The result lies between -π and π, so a direction turning past π jumps to the negative end; (0,
// -1) gives -π/2.
inline float ccpToAngle(const Point& a) {
    return std::atan2(a.y, a.x);
}
// Rotates `v` about `pivot` by `radians`, counter-clockwise.
Point ccpRotateByAngle(const Point& v, const Point& pivot, float radians);
inline Point ccpMidpoint(const Point& a, const Point& b) {
    return (a + b) * 0.5f;
}
// t is not clamped: from 0 to 10, 0.25 gives 2.5 and 1.5 overshoots to 15.
inline Point ccpLerp(const Point& a, const Point& b, float t) {
    return a * (1.0f - t) + b * t;
}

// The factor is π / 180, so 90 gives about 1.5708.
inline float degreesToRadians(float d) {
    return d * 0.01745329252f;
}
inline float radiansToDegrees(float r) {
    return r * 57.29577951f;
}

}  // namespace engine
