/*
 * Duplicates a tree of containers by recursion: deepCopyObject builds a fresh container, then
 * calls itself on each child one level deeper.
 */
#include "engine/data/deep_copy.h"

#include "engine/base/log.h"
#include "engine/data/array.h"
#include "engine/data/dictionary.h"
#include "engine/data/string.h"

namespace engine {
namespace {

bool tooDeep(int depth) {
    if (depth < kMaxNestingDepth) return false;
    logWarning("a container nested %d levels deep was copied empty", depth);
    return true;
}

}  // namespace

Ref* deepCopyObject(Ref* object, int depth) {
    if (auto* dict = dynamic_cast<Dictionary*>(object)) {
        Dictionary* copy = Dictionary::create();
        // Checked after create(), so the caller gets an empty container, not a null that setObject
        // and addObject would ignore, losing the entry.
        if (tooDeep(depth)) return copy;
        for (const auto& [key, value] : dict->entries()) {
            copy->setObject(deepCopyObject(value, depth + 1), key);
        }
        return copy;
    }
    if (auto* array = dynamic_cast<Array*>(object)) {
        Array* copy = Array::createWithCapacity(array->count());
        if (tooDeep(depth)) return copy;
        for (Ref* value : array->objects()) copy->addObject(deepCopyObject(value, depth + 1));
        return copy;
    }
    if (auto* string = dynamic_cast<String*>(object)) return String::create(string->getString());
    // Null also ends up here, since each cast of it gives null.
    return object;
}

}  // namespace engine
