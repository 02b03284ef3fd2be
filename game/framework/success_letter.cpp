/*
 * Runs the solved-stage banner as one timed sequence on a fresh layer. Each step calls
 * showSuccessLetterIndexAction, which adds a letter and animates it; when that animation ends, a
 * callback puts the sparks on the letter and a growing, fading glow on the layer. The closing step
 * is the next-phase action, which the failed outcome runs without any banner.
 */
#include <vector>

#include "engine/actions/action_fade.h"
#include "engine/actions/action_scale.h"
#include "engine/actions/call_block.h"
#include "engine/actions/delay_time.h"
#include "engine/actions/sequence.h"
#include "engine/actions/spawn.h"
#include "engine/scene/sprite.h"
#include "game/framework/game.h"
#include "game/framework/success_letter_twinkle.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

// The banner spelled out when a stage is solved: five letters dropping in 0.1 s apart, each
// with its sparks and a glow copy, and one second after the last one the outcome goes on.

namespace {
constexpr const char* kMainSheet = "main_obj.png";
constexpr int kLetterCount = 5;
constexpr float kLetterInterval = 0.1f;
constexpr float kBannerHold = 1.0f;
constexpr float kLetterStartScale = 1.8f;
constexpr uint8_t kLetterStartOpacity = 128;
constexpr float kLetterSeconds = 1.0f / 3.0f;
constexpr float kWaveSeconds = 2.0f / 3.0f;
constexpr float kWaveScale = 2.0f;

struct LetterEntry {
    engine::Rect rect;
    engine::Point corner;  // top left
};
// 0 to 4 the letters, 5 to 9 their glow copies.
constexpr LetterEntry kLetters[2 * kLetterCount] = {
    {{0, 40, 72, 80}, {20, 322}},     {{80, 40, 48, 80}, {83, 322}},
    {{136, 40, 48, 80}, {123, 322}},  {{192, 40, 76, 80}, {165, 322}},
    {{344, 64, 64, 80}, {235, 322}},  {{0, 128, 72, 80}, {20, 322}},
    {{80, 128, 48, 80}, {83, 322}},   {{136, 128, 48, 80}, {123, 322}},
    {{192, 128, 76, 80}, {165, 322}}, {{272, 128, 64, 80}, {235, 322}},
};

engine::Sprite* letterSprite(int entry) {
    const LetterEntry& letter = kLetters[entry];
    engine::Sprite* sprite = engine::Sprite::create(kMainSheet, letter.rect);
    if (sprite) {
        // The table gives top left corners with y growing upward, while the sprite is placed by
        // its centre: entry 0 goes to 20 + 36 = 56 and 322 - 40 = 282.
        sprite->setPosition(letter.corner.x + letter.rect.size.width / 2,
                            letter.corner.y - letter.rect.size.height / 2);
    }
    return sprite;
}
}  // namespace

void Game::showSuccessLetter() {
    playSound(se_clear);
    successLayer_ = engine::create<engine::Layer>();
    addChild(successLayer_, kSuccessLayerZ);
    std::vector<engine::FiniteTimeAction*> steps;
    engine::RefPtr<Game> self(this);
    for (int i = 0; i < kLetterCount; ++i) {
        // The first letter gets no delay, so letter i appears i x 0.1 s after the start.
        if (i > 0) steps.push_back(engine::DelayTime::create(kLetterInterval));
        steps.push_back(
            engine::CallBlock::create([self, i] { self->showSuccessLetterIndexAction(i); }));
    }
    steps.push_back(engine::DelayTime::create(kBannerHold));
    steps.push_back(createNextPhaseAction());
    successLayer_->runAction(engine::Sequence::create(steps));
}

void Game::showSuccessLetterIndexAction(int index) {
    // Entries 5 to 9 exist in the table too, but they are glow copies and must not be shown as
    // letters.
    if (!successLayer_ || index < 0 || index >= kLetterCount) return;
    engine::Sprite* letter = letterSprite(index);
    if (!letter) return;
    letter->setScale(kLetterStartScale);
    letter->setOpacity(kLetterStartOpacity);
    successLayer_->addChild(letter);
    // The callback keeps this layer itself instead of reading successLayer_ later, so the glow
    // lands where its letter is even if the member has changed by then.
    engine::RefPtr<engine::Layer> layer(successLayer_);
    letter->runAction(engine::Sequence::create(
        createShowSuccessLetterAction(), engine::CallBlock::create([this, layer, letter, index] {
            const engine::Size& size = letter->getContentSize();
            if (auto* twinkle = engine::create<SuccessLetterTwinkle>(letter, index)) {
                // The batch becomes a child of the letter, so half the content size is the
                // letter's centre in its own coordinates.
                twinkle->setPosition(size.width / 2, size.height / 2);
                letter->addChild(twinkle);
            }
            if (engine::Sprite* glow = letterSprite(index + kLetterCount)) {
                layer->addChild(glow);
                glow->runAction(createShowSuccessWaveAction());
            }
        })));
}

engine::FiniteTimeAction* Game::createShowSuccessLetterAction() {
    return engine::Spawn::create(engine::ScaleTo::create(kLetterSeconds, 1.0f),
                                 engine::FadeIn::create(kLetterSeconds));
}

engine::FiniteTimeAction* Game::createShowSuccessWaveAction() {
    return engine::Spawn::create(engine::ScaleTo::create(kWaveSeconds, kWaveScale),
                                 engine::FadeTo::create(kWaveSeconds, 0));
}

void Game::showFailedLetter() {
    // Runs on the game itself, since this outcome creates no banner layer.
    runAction(createNextPhaseAction());
}
