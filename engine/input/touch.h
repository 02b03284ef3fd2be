#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"

namespace engine {

// One finger from down to up. The same object is handed to every callback of that finger, so
// handlers may keep the pointer to recognise it later.
// "View" points are design points with the origin at the top left (y down); "locations" are
// design points with the origin at the lower left (y up), as everything in the game uses.
class Touch : public Ref {
  public:
    int getID() const { return id_; }
    Point getLocation() const { return toGL(point_); }
    Point getPreviousLocation() const { return toGL(previousPoint_); }
    Point getStartLocation() const { return toGL(startPoint_); }
    Point getLocationInView() const { return point_; }
    Point getPreviousLocationInView() const { return previousPoint_; }
    Point getStartLocationInView() const { return startPoint_; }
    Point getDelta() const { return getLocation() - getPreviousLocation(); }

    // `viewPoint` in design points, origin top left. The first call also fixes the start point;
    // the previous point of a fresh touch is (0, 0) in view space.
    void setTouchInfo(int id, Point viewPoint, float designHeight);

  private:
    Point toGL(Point p) const { return {p.x, designHeight_ - p.y}; }

    int id_ = 0;
    Point point_, previousPoint_, startPoint_;
    float designHeight_ = 480;
    bool started_ = false;
};

}  // namespace engine
