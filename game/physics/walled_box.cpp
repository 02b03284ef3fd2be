/*
 * Sets up a gravity-free walled world; the setters must follow init(), which applies its own
 * gravity, step and sub-step defaults.
 */
#include "game/physics/walled_box.h"

#include "game/physics/space_manager.h"

bool initWalledBox(SpaceManager& manager, const WalledBox& walled) {
    if (!manager.init()) return false;
    manager.setGravity(cpvzero);
    manager.setConstantDt(walled.constantDt);
    manager.setSteps(1);
    manager.addWindowContainmentWithFriction(walled.wallFriction, walled.wallElasticity, walled.box,
                                             cpvzero, walled.wallThickness);
    return true;
}
