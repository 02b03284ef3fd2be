/*
 * Adds eight puffs that share the batch's one texture.
 */
#include "game/stages/stage22/cloud_gas_effect.h"

#include "engine/base/ref.h"
#include "game/stages/stage22/cloud_gas_sprite.h"

namespace {
constexpr const char* kImage = "lv22_obj1.png";
}  // namespace

CloudGasEffect* CloudGasEffect::create() {
    return engine::create<CloudGasEffect>();
}

bool CloudGasEffect::init() {
    if (!initWithFile(kImage, kPuffCount)) return false;
    startGas();
    return true;
}

void CloudGasEffect::startGas() {
    for (int puff = 0; puff < kPuffCount; ++puff) gas();
}

void CloudGasEffect::gas() {
    // Counts before use: the first puff gets index 1 (45°) and the eighth wraps to 0, so one round
    // covers each direction once.
    counter_ = (counter_ + 1) % kPuffCount;
    if (auto* puff = engine::create<CloudGasSprite>(getTexture(), counter_)) addChild(puff);
}
