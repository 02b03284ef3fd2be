#pragma once

#include "engine/scene/action.h"

// The hero pressed flat: squashed to no height over `seconds`, se_hero_down, a pause of `after`
// seconds, then `then` (an action, usually the stage's next-phase action; may be null).
// Autoreleased.
engine::FiniteTimeAction* createFlattenAction(float seconds, float after,
                                              engine::FiniteTimeAction* then);
