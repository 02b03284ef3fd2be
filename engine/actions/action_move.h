#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/action.h"

namespace engine {

// Moves from the position at start to `position` (parent space, points). Absolute: a
// setPosition made elsewhere during the move is overwritten by the next step.
class MoveTo : public ActionInterval {
  public:
    static MoveTo* create(float duration, const Point& position);
    bool init(float duration, const Point& position);
    MoveTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Point end_;
    Point start_;
};

// Moves by `delta` points from the position at start.
class MoveBy : public ActionInterval {
  public:
    static MoveBy* create(float duration, const Point& delta);
    bool init(float duration, const Point& delta);
    MoveBy* clone() const override;
    MoveBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Point delta_;
    Point start_;
};

// Moves by `delta` along `jumps` parabolic hops of `height` points each.
class JumpBy : public ActionInterval {
  public:
    static JumpBy* create(float duration, const Point& delta, float height, unsigned jumps);
    bool init(float duration, const Point& delta, float height, unsigned jumps);
    JumpBy* clone() const override;
    JumpBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Point delta_;
    float height_ = 0;
    unsigned jumps_ = 1;
    Point start_;
};

}  // namespace engine
