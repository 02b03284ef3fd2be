/*
 * Throws star sparks around one banner letter. init loads the sheet into the batch and calls
 * throwSpark for each spark, which sets it on a ring around the batch's origin, in a direction
 * from sparkAngle, and gives it a sequence that ends in its removal. Direction, distance and speed
 * are drawn from MT_rand.
 */
#include "game/framework/success_letter_twinkle.h"

#include <cmath>

#include "engine/actions/action_fade.h"
#include "engine/actions/action_instant_kinds.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/sequence.h"
#include "game/util/mersenne_twister.h"

namespace {
constexpr const char* kMainSheet = "main_obj.png";
constexpr float kSparkStartScale = 0.3f;
constexpr float kSparkFadeSeconds = 0.2f;

int randMod(int n) {
    return static_cast<int>(MT_rand() % static_cast<uint32_t>(n));
}

// Degrees: the first letter throws up and to both sides, the last to the right and lower left,
// the middle ones every way.
float sparkAngle(int letterIndex, int spark) {
    // The bases are 70, 115, 160 and 205 degrees, and randMod(30) adds 0 to 29. Letter 0 thus gets
    // 70-99, 115-144, 180-209 and 225-254; letter 4 gets 0-29, 45-74, 270-299 and 315-344.
    const int base = 70 + 45 * spark;
    if (letterIndex < 0) return 0;
    if (letterIndex == 0)
        return static_cast<float>(spark < 2 ? base + randMod(30) : base + 20 + randMod(30));
    if (letterIndex <= 3) {
        if (spark < 2) return static_cast<float>(base - 25 + randMod(30));
        return static_cast<float>(spark == 2 ? 225 + randMod(60) : randMod(360));
    }
    return static_cast<float>(spark < 2 ? base - 70 + randMod(30) : base + 110 + randMod(30));
}
}  // namespace

bool SuccessLetterTwinkle::init(engine::Sprite* letter, int letterIndex) {
    if (!letter || !initWithFile(kMainSheet, kSparkCount)) return false;
    for (int spark = 0; spark < kSparkCount; ++spark) throwSpark(letter, letterIndex, spark);
    return true;
}

void SuccessLetterTwinkle::throwSpark(const engine::Sprite* letter, int letterIndex, int spark) {
    engine::Sprite* sprite = engine::Sprite::createWithTexture(getTexture(), kSparkRect);
    if (!sprite) return;
    addChild(sprite);
    // For a letter 80 high this is 40 + 16 + 0 to 7, so 56 to 63.
    const float radius =
        letter->getContentSize().height / 2 + 16 + static_cast<float>(MT_rand() & 7);
    const float radians = engine::degreesToRadians(sparkAngle(letterIndex, spark));
    sprite->setPosition(radius * std::cos(radians), radius * std::sin(radians));
    sprite->setScale(kSparkStartScale);
    // From 5/60 to 9/60 s, used twice; with the 0.2 s fade a spark lives 0.37 to 0.5 s.
    const float step = static_cast<float>(randMod(5) + 5) / 60.0f;
    sprite->runAction(engine::Sequence::create(
        engine::ScaleTo::create(step, 1.0f), engine::ScaleTo::create(step, 0.5f),
        engine::FadeTo::create(kSparkFadeSeconds, 128), engine::RemoveSelf::create()));
}
