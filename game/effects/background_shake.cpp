/*
 * Moves a node vertically along a wave that fades linearly as the countdown runs out.
 */
#include "game/effects/background_shake.h"

#include "engine/scene/node.h"
#include "game/util/wave.h"

void BackgroundShake::update(float dt, engine::Node* target) {
    if (timeLeft_ <= 0 || !target) return;
    timeLeft_ -= dt;
    if (timeLeft_ <= 0) {
        timeLeft_ = 0;
        target->setPosition(0, 0);
        return;
    }
    // Progress from 0 towards 1; at 0.5 the amplitude is halved.
    const float k = 1 - timeLeft_ / seconds_;
    target->setPosition(0, -amplitude_ * (1 - k) * Twave(cells_ * k, 0, 0, 0));
}
