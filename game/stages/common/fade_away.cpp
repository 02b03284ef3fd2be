/*
 * Chains a fade and a hide into one action, and wraps it in a second sequence only when there is a
 * follow-up to run.
 */
#include "game/stages/common/fade_away.h"

#include "engine/actions/action_fade.h"
#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/sequence.h"

engine::FiniteTimeAction* createFadeAwayAction(float seconds, uint8_t opacity,
                                               engine::FiniteTimeAction* then) {
    engine::FiniteTimeAction* fade = engine::Sequence::create(
        {engine::FadeTo::create(seconds, opacity), engine::Hide::create()});
    return then ? engine::Sequence::create({fade, then}) : fade;
}
