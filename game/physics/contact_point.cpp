/*
 * Interpolates halfway: surface points at x 10 and 14 give 12.
 */
#include "game/physics/contact_point.h"

cpVect getContactPoint(const cpArbiter* arbiter, int index) {
    return cpvlerp(cpArbiterGetPointA(arbiter, index), cpArbiterGetPointB(arbiter, index), 0.5);
}
