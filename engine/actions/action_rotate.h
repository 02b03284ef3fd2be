#pragma once

#include "engine/scene/action.h"

namespace engine {

// Turns the shortest way from the rotation at start to `degrees`: the difference is brought
// into (−180, 180]. The end rotation equals `degrees` modulo 360 (exactly `degrees` when the
// start lies within half a turn of it).
class RotateTo : public ActionInterval {
  public:
    static RotateTo* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float end_ = 0;
    float start_ = 0;
    float diff_ = 0;
};

// Turns by `degrees` (positive clockwise) from the rotation at start.
class RotateBy : public ActionInterval {
  public:
    static RotateBy* create(float duration, float degrees);
    bool init(float duration, float degrees);
    RotateBy* clone() const override;
    RotateBy* reverse() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    float angle_ = 0;
    float start_ = 0;
};

}  // namespace engine
