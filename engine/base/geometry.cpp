/*
 * Applies, combines and inverts 2D affine transforms. Translate, Scale and Rotate put the new step
 * before t, so it acts in t's own coordinates, while Concat multiplies two finished transforms in
 * the order given. Results are new values; no argument is changed in place.
 */
#include "engine/base/geometry.h"

#include <algorithm>

namespace engine {

Point PointApplyAffineTransform(const Point& p, const AffineTransform& t) {
    return {t.a * p.x + t.c * p.y + t.tx, t.b * p.x + t.d * p.y + t.ty};
}

Size SizeApplyAffineTransform(const Size& s, const AffineTransform& t) {
    // tx and ty are left out because a size has no position; a mirroring transform can give
    // negative values.
    return {t.a * s.width + t.c * s.height, t.b * s.width + t.d * s.height};
}

Rect RectApplyAffineTransform(const Rect& r, const AffineTransform& t) {
    const float top = r.getMinY(), left = r.getMinX(), right = r.getMaxX(), bottom = r.getMaxY();
    // All four corners are needed because rotation can make any of them the extreme: {0, 0, 2, 1}
    // turned by 90 degrees becomes {-1, 0, 1, 2}.
    Point p[4] = {PointApplyAffineTransform({left, top}, t),
                  PointApplyAffineTransform({right, top}, t),
                  PointApplyAffineTransform({left, bottom}, t),
                  PointApplyAffineTransform({right, bottom}, t)};
    float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
    for (const Point& q : p) {
        minX = std::min(minX, q.x);
        maxX = std::max(maxX, q.x);
        minY = std::min(minY, q.y);
        maxY = std::max(maxY, q.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

AffineTransform AffineTransformTranslate(const AffineTransform& t, float x, float y) {
    // The offset goes through t first: with a scale of 2, moving by x = 3 adds 6 to tx.
    return AffineTransform::make(t.a, t.b, t.c, t.d, t.tx + t.a * x + t.c * y,
                                 t.ty + t.b * x + t.d * y);
}

AffineTransform AffineTransformScale(const AffineTransform& t, float sx, float sy) {
    return AffineTransform::make(t.a * sx, t.b * sx, t.c * sy, t.d * sy, t.tx, t.ty);
}

AffineTransform AffineTransformRotate(const AffineTransform& t, float angle) {
    const float s = std::sin(angle), c = std::cos(angle);
    return AffineTransform::make(t.a * c + t.c * s, t.b * c + t.d * s, t.c * c - t.a * s,
                                 t.d * c - t.b * s, t.tx, t.ty);
}

AffineTransform AffineTransformConcat(const AffineTransform& t1, const AffineTransform& t2) {
    return AffineTransform::make(t1.a * t2.a + t1.b * t2.c, t1.a * t2.b + t1.b * t2.d,
                                 t1.c * t2.a + t1.d * t2.c, t1.c * t2.b + t1.d * t2.d,
                                 t1.tx * t2.a + t1.ty * t2.c + t2.tx,
                                 t1.tx * t2.b + t1.ty * t2.d + t2.ty);
}

bool AffineTransformIsSingular(const AffineTransform& t) {
    const float det = t.a * t.d - t.b * t.c;
    // isfinite catches NaN and infinity, which the comparison with the threshold would let
    // through.
    return !std::isfinite(det) || std::fabs(det) < 1e-12f;
}

AffineTransform AffineTransformInvert(const AffineTransform& t) {
    if (AffineTransformIsSingular(t)) {
        // Nothing maps back onto a collapsed node: send every point far outside any content box.
        constexpr float kFar = 1e30f;
        return AffineTransform::make(0, 0, 0, 0, kFar, kFar);
    }
    // det holds the reciprocal of the determinant. For a scale of 2 and tx = 6 it is 0.25, giving
    // a = 0.5 and tx = -3, so 10 maps back to 2.
    const float det = 1.0f / (t.a * t.d - t.b * t.c);
    return AffineTransform::make(det * t.d, -det * t.b, -det * t.c, det * t.a,
                                 det * (t.c * t.ty - t.d * t.tx), det * (t.b * t.tx - t.a * t.ty));
}

Point ccpRotateByAngle(const Point& v, const Point& pivot, float radians) {
    // Turning (2, 0) about (1, 0) by 90 degrees: the offset (1, 0) becomes (0, 1), and adding the
    // pivot gives (1, 1).
    Point r = v - pivot;
    const float c = std::cos(radians), s = std::sin(radians);
    return Point{r.x * c - r.y * s, r.x * s + r.y * c} + pivot;
}

}  // namespace engine
