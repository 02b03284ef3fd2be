/*
 * Builds a sprite batch that feeds itself: init() loads the sheet and starts a sequence of delays
 * and gas() calls, each of which adds a puff of the next type.
 */
#include "game/effects/gas_effect.h"

#include <vector>

#include "engine/actions/actions.h"
#include "engine/base/ref.h"
#include "game/effects/gas_sprite.h"

namespace {
constexpr const char* kImage = "lv22_obj2.png";
constexpr float kFirstDelay = 1.0f / 30.0f;
constexpr float kPuffInterval = 1.0f / 6.0f;
constexpr int kPuffTypes = 3;
}  // namespace

GasEffect* GasEffect::create() {
    return engine::create<GasEffect>();
}

bool GasEffect::init() {
    if (!initWithFile(kImage, kPuffCount)) return false;
    startGas();
    return true;
}

void GasEffect::startGas() {
    std::vector<engine::FiniteTimeAction*> steps;
    for (int puff = 0; puff < kPuffCount; ++puff) {
        // The sixth puff comes 1/30 + 5/6 s, about 0.87 s, after the start.
        steps.push_back(engine::DelayTime::create(puff == 0 ? kFirstDelay : kPuffInterval));
        steps.push_back(engine::CallFunc::create(this, callfunc_selector(GasEffect::gas)));
    }
    runAction(engine::Sequence::create(steps));
}

void GasEffect::gas() {
    counter_ = (counter_ + 1) % kPuffTypes;
    // A puff that cannot be created is skipped, yet its type stays used up.
    if (GasSprite* puff = GasSprite::create(getTexture(), counter_)) addChild(puff);
}
