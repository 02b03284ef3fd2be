/*
 * Keeps an ordered list of objects and owns one reference for each entry, so an object added twice
 * is retained twice. Adding retains and removing releases, while objectAtIndex lends its pointer
 * without a retain. addObject skips null, which leaves a null from objectAtIndex to mean an index
 * out of range.
 */
#include "engine/data/array.h"

#include <algorithm>

#include "engine/data/deep_copy.h"

namespace engine {

Array* Array::create() {
    return engine::create<Array>();
}

Array* Array::createWithCapacity(size_t capacity) {
    return engine::create<Array>(capacity);
}

bool Array::init(size_t capacity) {
    // Reserves room only; the array still starts empty.
    objects_.reserve(capacity);
    return true;
}

Array::~Array() {
    removeAllObjects();
}

void Array::addObject(Ref* object) {
    if (!object) return;
    object->retain();
    objects_.push_back(object);
}

void Array::removeObjectAtIndex(size_t index) {
    if (index >= objects_.size()) return;
    Ref* removed = objects_[index];
    // The entry goes before the release, because the release may run a destructor that looks at
    // this array.
    objects_.erase(objects_.begin() + static_cast<std::ptrdiff_t>(index));
    removed->release();
}

void Array::removeObject(Ref* object) {
    // Only the first match goes; further entries of the same object stay.
    const auto it = std::find(objects_.begin(), objects_.end(), object);
    if (it != objects_.end()) removeObjectAtIndex(static_cast<size_t>(it - objects_.begin()));
}

void Array::removeAllObjects() {
    // A released object's destructor may reach back into this array; let it find it empty.
    std::vector<Ref*> removed;
    removed.swap(objects_);
    for (Ref* object : removed) object->release();
}

Ref* Array::objectAtIndex(size_t index) const {
    return index < objects_.size() ? objects_[index] : nullptr;
}

bool Array::containsObject(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

Array* Array::deepCopy() const {
    return static_cast<Array*>(deepCopyObject(const_cast<Array*>(this)));
}

}  // namespace engine
