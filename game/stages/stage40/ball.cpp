/*
 * Gives a ball its picture and starting motion; until it moves, its previous position equals its
 * position.
 */
#include "game/stages/stage40/ball.h"

#include "game/stages/stage40/sheet.h"

namespace stage40 {

bool Ball::init(engine::Point position, engine::Point direction, float speed) {
    if (!initWithFile(kSheet, kRect)) return false;
    setPosition(position);
    prevPos_ = position;
    dir_ = direction;
    speed_ = speed;
    return true;
}

}  // namespace stage40
