/*
 * Shows a number by giving each decimal place its own sprite and swapping that sprite's sheet
 * rectangle. setupWithDigits builds the sprites, units first, and setValue then picks the images.
 * Until a rectangle table is set, setValue stores the number but draws nothing.
 */
#include "game/ui/number_counter.h"

#include "engine/base/ref.h"
#include "engine/render/texture.h"

NumberCounter* NumberCounter::create(const char* file, unsigned int capacity) {
    return engine::create<NumberCounter>(file ? file : "", capacity);
}

NumberCounter::~NumberCounter() = default;

void NumberCounter::setupWithDigits(int count, const engine::Rect* rects, float advance,
                                    bool leadingZeros) {
    for (engine::Sprite* digit : digits_) digit->removeFromParent();
    digits_.clear();
    digitCount_ = rects ? count : 0;
    digitRects_ = rects;
    advance_ = advance;
    leadingZeros_ = leadingZeros;
    size_ = {0, rects ? rects[0].size.height : 0};
    for (int i = 0; i < digitCount_; ++i) {
        engine::Sprite* digit = engine::Sprite::createWithTexture(getTexture(), rects[0]);
        // With no sprite from the texture, an empty one still takes the place, so digits_ keeps
        // one entry per place.
        if (!digit) {
            digit = engine::create<engine::Sprite>();
            digit->setTextureRect(rects[0]);
        }
        digit->setAnchorPoint({1, 1});
        // Place i sits i advances left of the origin: with an advance of 10, the hundreds are at x
        // = -20.
        digit->setPosition(-i * advance, 0);
        addChild(digit, 0, i);
        digits_.emplace_back(digit);
    }
    // Any value but 0 works here: setValue returns early on an unchanged value and would leave the
    // new sprites unset.
    value_ = 1;
    setValue(0);
}

engine::Sprite* NumberCounter::getDigit(int i) const {
    return i >= 0 && i < static_cast<int>(digits_.size()) ? digits_[i].get() : nullptr;
}

void NumberCounter::showDigit(int i, int digit) {
    engine::Sprite* sprite = getDigit(i);
    sprite->setTextureRect(digitRects_[digit]);
    sprite->setVisible(true);
    size_.width += advance_;
}

void NumberCounter::setValue(long long value) {
    if (value == value_) return;
    value_ = value;
    // Cleared before each redraw, because showDigit adds one advance per digit.
    size_.width = 0;
    if (!digitRects_) return;
    for (engine::Sprite* digit : digits_) {
        digit->setTextureRect(digitRects_[0]);
        digit->setVisible(leadingZeros_);
    }
    // The loop below stops at 0 and would show nothing, so zero gets its single digit here.
    if (value == 0) {
        if (digitCount_ > 0) showDigit(0, 0);
        return;
    }
    // With two places, 507 shows 7, then 0, and drops the 5; the width is two advances.
    for (int i = 0; value > 0 && i < digitCount_; ++i) {
        showDigit(i, static_cast<int>(value % 10));
        value /= 10;
    }
}
