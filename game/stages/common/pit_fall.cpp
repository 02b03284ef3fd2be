#include "game/stages/common/pit_fall.h"

#include "engine/actions/action_move.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

engine::FiniteTimeAction* createPitFallAction(const PitFall& fall, engine::FiniteTimeAction* then) {
    engine::FiniteTimeAction* drop =
        engine::Sequence::create({engine::DelayTime::create(fall.delay),
                                  engine::CallBlock::create([] { playSound(se_fall); }),
                                  engine::MoveBy::create(fall.seconds, fall.distance),
                                  engine::CallBlock::create([] { playSound(se_hero_down); }),
                                  engine::DelayTime::create(fall.after)});
    return then ? engine::Sequence::create({drop, then}) : drop;
}
