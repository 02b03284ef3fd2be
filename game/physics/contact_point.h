#pragma once

#include <chipmunk/chipmunk.h>

// The point where contact `index` of `arbiter` touches, in world coordinates: midway between the
// two shapes' surfaces. `index` must be below cpArbiterGetCount(arbiter).
cpVect getContactPoint(const cpArbiter* arbiter, int index);
