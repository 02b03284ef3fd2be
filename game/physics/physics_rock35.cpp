/*
 * Configures a circle through initWithCircle; double{0.2f} keeps the value as rounded to float,
 * about 0.200000003, which differs from the double 0.2.
 */
#include "game/physics/physics_rock35.h"

bool PhysicsRock35::init(SpaceManager* manager) {
    return initWithCircle(manager, {.file = "lv35_obj.png",
                                    .rect = {160, 112, 72, 64},
                                    .mass = double{0.2f},
                                    .radius = 30,
                                    .elasticity = double{0.2f},
                                    .friction = 0,
                                    .ignoresBodyRotation = true});
}
