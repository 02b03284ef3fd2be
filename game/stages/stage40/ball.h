#pragma once

#include "engine/scene/sprite.h"

namespace stage40 {

// A ball in play. It remembers where it was at the start of the frame, which tells the side of
// a box it came through; a ball that may split has touched the bar since its last split.
class Ball : public engine::Sprite {
  public:
    static constexpr engine::Rect kRect{304, 0, 8, 8};

    using engine::Sprite::init;
    // `direction` of unit length, `speed` in points per second. False when the sheet cannot be
    // loaded.
    virtual bool init(engine::Point position, engine::Point direction, float speed);
    virtual engine::Point getBallPrevPos() const { return prevPos_; }
    virtual void setBallPrevPos(engine::Point position) { prevPos_ = position; }
    virtual float getBallSpeed() const { return speed_; }
    virtual void setBallSpeed(float speed) { speed_ = speed; }
    virtual engine::Point getBallDir() const { return dir_; }
    virtual void setBallDir(engine::Point direction) { dir_ = direction; }
    virtual bool getBallSplitable() const { return splitable_; }
    virtual void setBallSplitable(bool splitable) { splitable_ = splitable; }

  private:
    engine::Point prevPos_;
    engine::Point dir_{0, 1};
    float speed_ = 0;
    bool splitable_ = false;
};

}  // namespace stage40
