#pragma once

#include "engine/base/geometry.h"
#include "game/stages/common/hero.h"
#include "game/util/state_holder.h"

// The hero of stage 8, who walks back and forth on the floor at a random speed, pausing at
// each end, until he dies. Made through create<Hero8>(stageIndex).
class Hero8 : public Hero, public StateHolder {
  public:
    static constexpr int kWalkActionTag = 1;

    using Hero::init;
    // Starts at point A and sets off towards B at once.
    bool init(int stageIndex) override;
    // Stops where he is, moves to the next state and lies down.
    void die() override;
    // Walks to the other point, pauses, and calls itself again.
    void moveNextPoint();

    // 0 while at or heading for A, 1 for B: the point he is walking to or waiting at.
    int getPointIndex() const { return pointIndex_; }
    const engine::Point& getPointA() const { return pointA_; }
    const engine::Point& getPointB() const { return pointB_; }

  private:
    int pointIndex_ = 0;
    engine::Point pointA_;
    engine::Point pointB_;
};
