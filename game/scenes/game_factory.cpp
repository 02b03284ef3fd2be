#include "game/scenes/game_factory.h"

#include "engine/base/ref.h"
#include "game/framework/game.h"
#include "game/stages/stage00.h"
#include "game/stages/stage1.h"
#include "game/stages/stage10.h"
#include "game/stages/stage16.h"
#include "game/stages/stage2.h"
#include "game/stages/stage20.h"
#include "game/stages/stage27.h"
#include "game/stages/stage3.h"
#include "game/stages/stage40.h"
#include "game/stages/stage8.h"

namespace {
using StageBuilder = Game* (*)(GameProc* host, int stageIndex);

template <class Stage>
Game* build(GameProc* host, int) {
    return engine::create<Stage>(host);
}

// A stage not written yet: the skeleton, with that stage's name plate.
Game* skeleton(GameProc* host, int stageIndex) {
    return engine::create<Stage00>(host, stageIndex);
}

// One row per stage; a written stage replaces `skeleton` with `build<StageN>`.
constexpr StageBuilder kStages[] = {
    build<Stage1>,  build<Stage2>, build<Stage3>,
    skeleton,  // Stage4
    skeleton,  // Stage5
    skeleton,  // Stage6
    skeleton,  // Stage7
    build<Stage8>,
    skeleton,  // Stage9
    build<Stage10>,
    skeleton,  // Stage11
    skeleton,  // Stage12
    skeleton,  // Stage13
    skeleton,  // Stage14
    skeleton,  // Stage15
    build<Stage16>,
    skeleton,  // Stage17
    skeleton,  // Stage18
    skeleton,  // Stage19
    build<Stage20>,
    skeleton,  // Stage21
    skeleton,  // Stage22
    skeleton,  // Stage23
    skeleton,  // Stage24
    skeleton,  // Stage25
    skeleton,  // Stage26
    build<Stage27>,
    skeleton,  // Stage28
    skeleton,  // Stage29
    skeleton,  // Stage30
    skeleton,  // Stage31
    skeleton,  // Stage32
    skeleton,  // Stage33
    skeleton,  // Stage34
    skeleton,  // Stage35
    skeleton,  // Stage36
    skeleton,  // Stage37
    skeleton,  // Stage38
    skeleton,  // Stage39
    build<Stage40>,
};
static_assert(sizeof(kStages) / sizeof(kStages[0]) == 40, "one row per stage");
}  // namespace

Game* gameFactory(int type, GameProc* host) {
    if (type < 0 || type >= 40) return nullptr;
    return kStages[type](host, type);
}
