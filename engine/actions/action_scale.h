#pragma once

#include "engine/scene/action.h"

namespace engine {

// Scales linearly from the scale at start to (sx, sy).
class ScaleTo : public ActionInterval {
  public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    ScaleTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    float startX_ = 1, startY_ = 1;
    float endX_ = 1, endY_ = 1;
};

// Scales linearly from the scale at start to that scale times (sx, sy).
class ScaleBy : public ScaleTo {
  public:
    static ScaleBy* create(float duration, float scale);
    static ScaleBy* create(float duration, float sx, float sy);
    bool init(float duration, float sx, float sy);
    ScaleBy* clone() const override;
    // Null when a factor is 0, which has no inverse.
    ScaleBy* reverse() const override;
    void startWithTarget(Node* target) override;

  private:
    float byX_ = 1, byY_ = 1;
};

}  // namespace engine
