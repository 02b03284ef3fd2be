/*
 * Builds the squash as one sequence and appends the follow-up only when one is given.
 */
#include "game/stages/common/flatten.h"

#include "engine/actions/action_scale.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

engine::FiniteTimeAction* createFlattenAction(float seconds, float after,
                                              engine::FiniteTimeAction* then) {
    // Only the height goes to 0, and the sprite sinks towards its anchor point, so an anchor at
    // the feet keeps them in place.
    engine::FiniteTimeAction* flatten =
        engine::Sequence::create({engine::ScaleTo::create(seconds, 1, 0),
                                  engine::CallBlock::create([] { playSound(se_hero_down); }),
                                  engine::DelayTime::create(after)});
    return then ? engine::Sequence::create({flatten, then}) : flatten;
}
