/*
 * Builds the hero's drop as a timed sequence, used on its own, with a trapdoor that opens at once,
 * or with one that opens later. Each form is built on the one before, so sounds and timing are set
 * in a single place.
 */
#include "game/stages/common/pit_fall.h"

#include <utility>

#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/scene/sprite.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

engine::FiniteTimeAction* createPitFallAction(const PitFall& fall, engine::FiniteTimeAction* then) {
    // With the default values he lands after 1/6 + 0.5, about 0.67 seconds, and `then` follows at
    // about 0.92.
    engine::FiniteTimeAction* drop =
        engine::Sequence::create({engine::DelayTime::create(fall.delay),
                                  engine::CallBlock::create([] { playSound(se_fall); }),
                                  engine::MoveBy::create(fall.seconds, fall.distance),
                                  engine::CallBlock::create([] { playSound(se_hero_down); }),
                                  engine::DelayTime::create(fall.after)});
    return then ? engine::Sequence::create({drop, then}) : drop;
}

void dropThroughTrapdoor(engine::Sprite* door, const engine::Rect& openRect, engine::Node* hero,
                         int fallingZ, const PitFall& fall, engine::FiniteTimeAction* then) {
    playSound(se_pit);
    door->setTextureRect(openRect);
    if (engine::Node* parent = hero->getParent()) parent->reorderChild(hero, fallingZ);
    hero->runAction(createPitFallAction(fall, then));
}

void dropThroughTrapdoorAfter(float delay, engine::Sprite* door, const engine::Rect& openRect,
                              engine::Node* hero, int fallingZ, const PitFall& fall,
                              std::function<void()> landed) {
    // The wait is an action on the door, so door and hero both have to stay alive until it ends.
    door->runAction(
        engine::Sequence::create(engine::DelayTime::create(delay),
                                 engine::CallBlock::create([door, openRect, hero, fallingZ, fall,
                                                            landed = std::move(landed)] {
                                     // `landed` becomes an action only now, as an autoreleased one
                                     // made up front would have no owner during the wait.
                                     dropThroughTrapdoor(door, openRect, hero, fallingZ, fall,
                                                         engine::CallBlock::create(landed));
                                 })));
}
