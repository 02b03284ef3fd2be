#pragma once

#include "engine/base/ref.h"

namespace engine {

// How deep arrays and dictionaries may nest in a copy or a property list. Anything the game
// stores is two levels deep; the bound keeps hostile or cyclic data from exhausting the stack.
inline constexpr int kMaxNestingDepth = 64;

// An autoreleased copy of `object` in which arrays, dictionaries and strings are duplicated;
// other objects (immutable values) are shared. `depth` counts the containers above `object`.
// A container at kMaxNestingDepth is copied empty, with a warning on stderr.
Ref* deepCopyObject(Ref* object, int depth = 0);

}  // namespace engine
