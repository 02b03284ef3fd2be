#pragma once

#include <cstdint>

#include "engine/scene/action.h"

// A defeated hero fading away: to `opacity` over `seconds`, hidden, then `then` (an action,
// usually the stage's next-phase or state action; may be null). Autoreleased.
engine::FiniteTimeAction* createFadeAwayAction(float seconds, uint8_t opacity,
                                               engine::FiniteTimeAction* then);
