#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/layer.h"

namespace stage40 {

class HeroBase;

// The layer the heroes of the last stage stand on. They stand still while they are on it, so
// their boxes are measured when the wall changes (a hero added or gone), not every frame; a hero
// moved while on the wall keeps the box he was measured with.
class HeroWall : public engine::Layer {
  public:
    struct Entry {
        // Null once he has left the wall.
        HeroBase* hero;
        engine::Rect box;
    };

    using engine::Layer::addChild;
    void addChild(engine::Node* child, int zOrder, int tag) override;

    // Measures the wall again if it changed since the last call. Not during a walk over entries().
    void settle();
    // The heroes in the layer's order, as of the last settle(). A hero who leaves during a walk
    // over them (a hit destroys him) stays listed, as null, until the next settle().
    const std::vector<Entry>& entries() const { return entries_; }
    // False where no box in entries() contains `p`: outside the box around all of them.
    bool mayHit(engine::Point p) const {
        return p.x >= minX_ && p.x <= maxX_ && p.y >= minY_ && p.y <= maxY_;
    }

  protected:
    void childRemoved(engine::Node* child) override;

  private:
    std::vector<Entry> entries_;
    // The edges as the boxes give them (getMaxX() and so on), so that mayHit is false only where
    // every box's own containsPoint is.
    float minX_ = 0, maxX_ = -1, minY_ = 0, maxY_ = -1;
    bool changed_ = true;
};

}  // namespace stage40
