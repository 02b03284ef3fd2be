#pragma once

#include "engine/base/geometry.h"

// Closed segments p1-p2 and p3-p4 meet; parallel or collinear segments never do.
bool LineIntersectLine(const engine::Point& p1, const engine::Point& p2, const engine::Point& p3,
                       const engine::Point& p4);
// The segment lies strictly inside `rect` or crosses one of its edges.
bool LineIntersectsRect(const engine::Point& p1, const engine::Point& p2, const engine::Rect& rect);
// The overlap of two rectangles; disjoint ones give a negative width or height.
engine::Rect RectIntersection(const engine::Rect& a, const engine::Rect& b);
engine::Point RectMidPoint(const engine::Rect& rect);
double Norm(double x, double y, double z);
// `high` when value > high, else `low` when low > value, else value.
double Clamp(double value, double low, double high);
