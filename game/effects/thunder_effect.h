#pragma once

#include <functional>

#include "engine/scene/sprite.h"
#include "game/ui/animation_helper.h"

// A lightning bolt, 80 × 288 points, flickering through four pictures three times in 1 s; then
// it calls its end callback, if one is set, and removes itself. Made by create().
class ThunderEffect : public engine::Sprite {
  public:
    static ThunderEffect* create();

    using engine::Sprite::init;
    bool init() override;
    void update(float dt) override;

    // May be set any time before the bolt ends; called while the bolt is still in its parent.
    void setEndCallback(const std::function<void()>& callback) { endCallback_ = callback; }
    const std::function<void()>& getEndCallback() const { return endCallback_; }

  private:
    bool end();

    AnimationHelper anim_{this};
    std::function<void()> endCallback_;
};
