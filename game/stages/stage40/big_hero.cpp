/*
 * Starts the big hero at full points and redraws his counter after each hit; without a counter he
 * still takes damage.
 */
#include "game/stages/stage40/big_hero.h"

#include "engine/base/ref.h"
#include "game/stages/stage40/sheet.h"
#include "game/ui/digit_rects.h"
#include "game/ui/number_counter.h"

namespace stage40 {
namespace {
constexpr int kCounterDigits = 2;
constexpr float kDigitAdvance = 22;
constexpr DigitRects kDigitRects = digitRects({64, 0}, {16, 16}, 16);
}  // namespace

BigHero* BigHero::create() {
    return engine::create<BigHero>();
}

bool BigHero::init() {
    if (!initWithFile(kSheet, kRect)) return false;
    setHP(kFullHP);
    counter_ = NumberCounter::create(kSheet, kCounterDigits);
    if (counter_) {
        counter_->setupWithDigits(kCounterDigits, kDigitRects, kDigitAdvance, false);
        addChild(counter_);
    }
    showHP();
    return true;
}

bool BigHero::damage(int amount) {
    // The points must come off first, so that the counter shows what is left.
    const bool alive = HeroBase::damage(amount);
    showHP();
    return alive;
}

// With one digit left the counter moves right so that the digit stays over his middle.
void BigHero::showHP() {
    if (!counter_) return;
    counter_->setValue(getHP());
    // From 99 down to 10 points x is 50, from 9 down it is 39: a difference of 11, half of
    // kDigitAdvance.
    counter_->setPosition(getHP() >= 10 ? kCounterTwoDigitsX : kCounterOneDigitX, kCounterTop);
}

}  // namespace stage40
