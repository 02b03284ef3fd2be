/*
 * Swaps one lamp between two cells of the stage's sheet. Its own update() counts time in kStateLit
 * alone, so a lamp lit for good is never switched off by the timer.
 */
#include "game/stages/stage21/stage21_lamp.h"

#include "engine/base/ref.h"

namespace {
constexpr const char* kSheet = "lv21_obj.png";
}  // namespace

Stage21Lamp* Stage21Lamp::create() {
    return engine::create<Stage21Lamp>();
}

bool Stage21Lamp::init() {
    if (!initWithFile(kSheet, kOffRect)) return false;
    scheduleUpdate();
    return true;
}

void Stage21Lamp::update(float dt) {
    if (state != kStateLit) return;
    time += dt;
    if (time > kLitSeconds) {
        setTextureRect(kOffRect);
        setState(kStateOff);
    }
}

void Stage21Lamp::light() {
    setTextureRect(kLitRect);
    setState(kStateLit);
}

void Stage21Lamp::lightForGood() {
    setTextureRect(kLitRect);
    setState(kStateLitForGood);
}
