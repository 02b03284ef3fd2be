#pragma once

#include <functional>

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"

// Flips a sprite through sheet rectangles, one entry of an index sequence every
// `ticksPerEntry` sixtieths of a second (scaled by the animation ratio), looping. Embedded by
// value in the sprite it animates, whose per-frame update calls update(dt).
class AnimationHelper {
  public:
    // The end callback: return false to stop this frame's step (after removing the sprite).
    using EndCallback = std::function<bool()>;

    AnimationHelper() = default;
    // Not owned.
    explicit AnimationHelper(engine::Sprite* target) : target_(target) {}
    virtual ~AnimationHelper() = default;

    // The tables are not copied and must outlive the animation. Shows rects[sequence[0]] and
    // forgets any end callback.
    void setAnim(const engine::Rect* rects, const int* sequence, int length, int ticksPerEntry);
    // Shows rects[0]; `onEnd` is called on every step once the sequence has played through.
    void setAnim(const engine::Rect* rects, const int* sequence, int length, int ticksPerEntry,
                 const EndCallback& onEnd);

    virtual void update(float dt);
    virtual engine::Sprite* getTarget() const { return target_; }
    virtual void setTarget(engine::Sprite* target) { target_ = target; }
    // 2 plays twice as fast.
    virtual float getAnimationRatio() const { return animationRatio_; }
    virtual void setAnimationRatio(float ratio) { animationRatio_ = ratio; }

    // The index into the rectangle table of the picture shown; -1 before the first.
    int getShownIndex() const { return shownIndex_; }

  private:
    void store(const engine::Rect* rects, const int* sequence, int length, int ticksPerEntry);
    void show(int index);

    engine::Sprite* target_ = nullptr;
    const engine::Rect* rects_ = nullptr;
    const int* sequence_ = nullptr;
    int length_ = 0;
    int ticksPerEntry_ = 1;
    // Double, so that sixtieths of a second add up to whole ticks.
    double elapsed_ = 0;
    int shownIndex_ = -1;
    float animationRatio_ = 1.0f;
    EndCallback onEnd_;
};
