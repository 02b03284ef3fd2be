/*
 * Keeps a list of the heroes' boxes and the edges around them all. Adding or removing a child only
 * marks the wall as changed; the next settle() rebuilds both at once, however many heroes came or
 * went.
 */
#include "game/stages/stage40/hero_wall.h"

#include <algorithm>

#include "game/stages/stage40/hero_base.h"

namespace stage40 {

void HeroWall::addChild(engine::Node* child, int zOrder, int tag) {
    engine::Layer::addChild(child, zOrder, tag);
    changed_ = true;
}

void HeroWall::childRemoved(engine::Node* child) {
    engine::Layer::childRemoved(child);
    // Nulled and not erased, since an erase would break a walk over entries() that is under way.
    for (Entry& entry : entries_) {
        if (entry.hero == child) entry.hero = nullptr;
    }
    changed_ = true;
}

void HeroWall::settle() {
    if (!changed_) return;
    changed_ = false;
    entries_.clear();
    for (engine::Node* child : getChildren()) {
        entries_.push_back({static_cast<HeroBase*>(child), child->boundingBox()});
    }
    minX_ = minY_ = 0;
    // With the maximum below the minimum, mayHit is false everywhere on an empty wall.
    maxX_ = maxY_ = -1;
    if (entries_.empty()) return;
    const engine::Rect& first = entries_.front().box;
    minX_ = first.getMinX();
    maxX_ = first.getMaxX();
    minY_ = first.getMinY();
    maxY_ = first.getMaxY();
    for (const Entry& entry : entries_) {
        minX_ = std::min(minX_, entry.box.getMinX());
        maxX_ = std::max(maxX_, entry.box.getMaxX());
        minY_ = std::min(minY_, entry.box.getMinY());
        maxY_ = std::max(maxY_, entry.box.getMaxY());
    }
}

}  // namespace stage40
