#pragma once

#include <functional>

#include "engine/base/geometry.h"

namespace engine {
class FiniteTimeAction;
class Node;
class Sprite;
}  // namespace engine

// How a hero drops through an opened trapdoor or pit.
struct PitFall {
    // From the opening to the start of the drop.
    float delay = 1.0f / 6.0f;
    float seconds = 0.5f;
    engine::Point distance{0, -256};
    // From landing to `then`.
    float after = 0.25f;
};

// The hero's drop: se_fall as he starts, the drop, se_hero_down as he lands, a pause, then `then`
// (an action, usually the stage's next-phase or state action; may be null). Autoreleased.
engine::FiniteTimeAction* createPitFallAction(const PitFall& fall, engine::FiniteTimeAction* then);

// The trapdoor opening under the hero: se_pit, `door` shows `openRect`, `hero` goes to `fallingZ`
// in his parent and runs the pit fall, then `then`.
void dropThroughTrapdoor(engine::Sprite* door, const engine::Rect& openRect, engine::Node* hero,
                         int fallingZ, const PitFall& fall, engine::FiniteTimeAction* then);

// The same `delay` seconds later, counted on `door`; `landed` is called where `then` would run.
void dropThroughTrapdoorAfter(float delay, engine::Sprite* door, const engine::Rect& openRect,
                              engine::Node* hero, int fallingZ, const PitFall& fall,
                              std::function<void()> landed);
