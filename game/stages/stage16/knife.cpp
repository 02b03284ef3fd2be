/*
 * Sets up the knife's circular body and adds a turn to its sprite each frame in proportion to the
 * body's speed.
 */
#include "game/stages/stage16/knife.h"

#include <cmath>

namespace stage16 {

bool Knife::init(SpaceManager* manager) {
    const bool made = initWithCircle(manager, {.file = "lv16_obj.png",
                                               .rect = {0, 72, 64, 64},
                                               .mass = 0.5,
                                               .radius = 32,
                                               .elasticity = 1.0,
                                               .friction = 0,
                                               .ignoresBodyRotation = false});
    if (made) scheduleUpdate();
    return made;
}

void Knife::update(float dt) {
    const float speed = static_cast<float>(cpvlength(getVelocity()));
    // At 360 points per second, a frame of 1/60 second covers 6 points and adds 30 degrees; fmod
    // drops full turns.
    setRotation(std::fmod(getRotation() + speed * dt * kSpinPerPoint, 360.0f));
}

}  // namespace stage16
