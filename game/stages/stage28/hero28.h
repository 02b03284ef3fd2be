#pragma once

#include "engine/base/geometry.h"
#include "game/stages/common/hero.h"
#include "game/util/state_holder.h"

// The treasure hunter of stage 28: he waits at point A on the right, walks to the box at B on
// the left when lured, turns back when the press starts to fall while he walks, and dies under
// it. Made through create<Hero28>(stageIndex, boxPoint).
class Hero28 : public Hero, public StateHolder {
  public:
    static constexpr int kWalkActionTag = 1;
    static constexpr float kSpeed = 256;  // points per second
    // His states.
    static constexpr int kStateAtA = 0;
    static constexpr int kStateWalkingToBox = 1;
    static constexpr int kStateAtBox = 2;
    static constexpr int kStateWalkingBack = 3;
    static constexpr int kStateDead = 4;

    using Hero::init;
    // Stands at A; `boxPoint` is kept for the stage.
    bool init(int stageIndex, const engine::Point& boxPoint);
    // Only the state changes: the stage shows his end.
    void die() override;
    void update(float dt) override;

    // Walks to the other point; arriving at B he is at the box, at A he waits facing left.
    void moveNextPoint();
    // Only while he waits at A.
    void moveToBox();
    // Only while he walks to the box: he turns and walks back to A.
    void pressMachineStart();

    // 0 while at or heading for A, 1 for B.
    int getPointIndex() const { return pointIndex_; }
    const engine::Point& getPointA() const { return pointA_; }
    const engine::Point& getPointB() const { return pointB_; }
    const engine::Point& getBoxPoint() const { return boxPoint_; }

  private:
    void arrive(int pointIndex);

    int pointIndex_ = 0;
    engine::Point pointA_;
    engine::Point pointB_;
    engine::Point boxPoint_;
};
