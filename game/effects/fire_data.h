#pragma once

#include "engine/base/geometry.h"
#include "engine/scene/node.h"

// The spreading state of one cross fire: its centre and the ring to place next. A child of the
// FireEffect it belongs to, so it lives as long as the effect's spreading actions.
class FireData : public engine::Node {
  public:
    virtual const engine::Point& getCenter() const { return center_; }
    virtual void setCenter(const engine::Point& center) { center_ = center; }
    // The ring to place next; the first ring is 1.
    virtual int getIndex() const { return index_; }
    virtual void setIndex(int index) { index_ = index; }

  private:
    engine::Point center_;
    int index_ = 0;
};
