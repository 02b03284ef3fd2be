/*
 * Supplies the circle's settings and leaves the work to initWithCircle, whose false result, as for
 * a null manager, is passed on.
 */
#include "game/physics/physics_hero24.h"

bool PhysicsHero24::init(SpaceManager* manager) {
    return initWithCircle(manager, {.file = "lv24_obj.png",
                                    .rect = {0, 0, 32, 32},
                                    .mass = 0.5,
                                    .radius = 16,
                                    .elasticity = double{0.2f},
                                    .friction = 1.0,
                                    .ignoresBodyRotation = true});
}
