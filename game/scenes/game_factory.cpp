/*
 * Turns a stage number into a newly built stage object. A table holds one builder function per
 * stage, and the factory checks the number, then calls the matching entry with the host. Numbers
 * start at 0 while the stage classes start at 1.
 */
#include "game/scenes/game_factory.h"

#include "engine/base/ref.h"
#include "game/framework/game.h"
#include "game/stages/stage01/stage01.h"
#include "game/stages/stage02/stage02.h"
#include "game/stages/stage03/stage03.h"
#include "game/stages/stage04/stage04.h"
#include "game/stages/stage05/stage05.h"
#include "game/stages/stage06/stage06.h"
#include "game/stages/stage07/stage07.h"
#include "game/stages/stage08/stage08.h"
#include "game/stages/stage09/stage09.h"
#include "game/stages/stage10/stage10.h"
#include "game/stages/stage11/stage11.h"
#include "game/stages/stage12/stage12.h"
#include "game/stages/stage13/stage13.h"
#include "game/stages/stage14/stage14.h"
#include "game/stages/stage15/stage15.h"
#include "game/stages/stage16/stage16.h"
#include "game/stages/stage17/stage17.h"
#include "game/stages/stage18/stage18.h"
#include "game/stages/stage19/stage19.h"
#include "game/stages/stage20/stage20.h"
#include "game/stages/stage21/stage21.h"
#include "game/stages/stage22/stage22.h"
#include "game/stages/stage23/stage23.h"
#include "game/stages/stage24/stage24.h"
#include "game/stages/stage25/stage25.h"
#include "game/stages/stage26/stage26.h"
#include "game/stages/stage27/stage27.h"
#include "game/stages/stage28/stage28.h"
#include "game/stages/stage29/stage29.h"
#include "game/stages/stage30/stage30.h"
#include "game/stages/stage31/stage31.h"
#include "game/stages/stage32/stage32.h"
#include "game/stages/stage33/stage33.h"
#include "game/stages/stage34/stage34.h"
#include "game/stages/stage35/stage35.h"
#include "game/stages/stage36/stage36.h"
#include "game/stages/stage37/stage37.h"
#include "game/stages/stage38/stage38.h"
#include "game/stages/stage39/stage39.h"
#include "game/stages/stage40/stage40.h"

namespace {
using StageBuilder = Game* (*)(GameProc* host);

// Gives every stage class a builder with the same plain function type, which is what lets
// different classes share one table.
template <class Stage>
Game* build(GameProc* host) {
    return engine::create<Stage>(host);
}

// The position is the stage number: type 0 builds Stage1 and type 39 builds Stage40. Reordering
// rows would therefore change which stage a number opens. The table holds only function addresses,
// so no stage exists until its builder is called.
constexpr StageBuilder kStages[] = {
    build<Stage1>,  build<Stage2>,  build<Stage3>,  build<Stage4>,  build<Stage5>,  build<Stage6>,
    build<Stage7>,  build<Stage8>,  build<Stage9>,  build<Stage10>, build<Stage11>, build<Stage12>,
    build<Stage13>, build<Stage14>, build<Stage15>, build<Stage16>, build<Stage17>, build<Stage18>,
    build<Stage19>, build<Stage20>, build<Stage21>, build<Stage22>, build<Stage23>, build<Stage24>,
    build<Stage25>, build<Stage26>, build<Stage27>, build<Stage28>, build<Stage29>, build<Stage30>,
    build<Stage31>, build<Stage32>, build<Stage33>, build<Stage34>, build<Stage35>, build<Stage36>,
    build<Stage37>, build<Stage38>, build<Stage39>, build<Stage40>,
};
// Stops the build if a row is added or lost, but cannot notice two rows swapped. A new stage needs
// its include, its row, and the 40 raised both here and in the range check below.
static_assert(sizeof(kStages) / sizeof(kStages[0]) == 40, "one row per stage");
}  // namespace

Game* gameFactory(int type, GameProc* host) {
    // Checked before indexing, since -1 or 40 would read outside the table; both give null, so
    // callers must be ready for it.
    if (type < 0 || type >= 40) return nullptr;
    return kStages[type](host);
}
