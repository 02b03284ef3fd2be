#pragma once

#include <cstddef>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

// An ordered list of retained objects. Bad indexes are harmless: reads give null and removals
// do nothing.
class Array : public Ref {
  public:
    static Array* create();
    // `capacity` is only a hint; the array grows as needed.
    static Array* createWithCapacity(size_t capacity);

    bool init(size_t capacity = 0);
    ~Array() override;

    // Retains `object`; null is ignored.
    void addObject(Ref* object);
    // Releases the object at `index`, after it has left the array.
    void removeObjectAtIndex(size_t index);
    // Removes the first occurrence of `object`, if any.
    void removeObject(Ref* object);
    void removeAllObjects();

    size_t count() const { return objects_.size(); }
    // Null when `index` is not below count().
    Ref* objectAtIndex(size_t index) const;
    Ref* lastObject() const { return objects_.empty() ? nullptr : objects_.back(); }
    bool containsObject(const Ref* object) const;
    // For range-for; do not change the array while walking it.
    const std::vector<Ref*>& objects() const { return objects_; }

    // An autoreleased copy in which nested arrays, dictionaries and strings are duplicated.
    Array* deepCopy() const;

  private:
    std::vector<Ref*> objects_;
};

}  // namespace engine
