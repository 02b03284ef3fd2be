#pragma once

#include <vector>

#include "engine/base/geometry.h"
#include "engine/scene/sprite.h"
#include "engine/scene/sprite_batch_node.h"
#include "game/ui/digit_rects.h"

// A number drawn with digit images from one sheet. The origin is the top-right corner of the
// units digit: the number grows to the left and hangs below it.
class NumberCounter : public engine::SpriteBatchNode {
  public:
    // Autoreleased; null when the sheet cannot be loaded.
    static NumberCounter* create(const char* file, unsigned int capacity);
    ~NumberCounter() override;

    // `rects` points to ten sheet rectangles, the image of digit d being rects[d]; the table is
    // not copied and must outlive the counter. `advance` is the distance between digit places.
    virtual void setupWithDigits(int count, const engine::Rect* rects, float advance,
                                 bool leadingZeros);
    // The same from a table of digitRects(); the table must outlive the counter.
    void setupWithDigits(int count, const DigitRects& rects, float advance, bool leadingZeros) {
        setupWithDigits(count, rects.data(), advance, leadingZeros);
    }
    void setupWithDigits(int, const DigitRects&&, float, bool) = delete;
    // Digits beyond the count are dropped; a negative value shows no significant digit.
    virtual void setValue(long long value);
    long long getValue() const { return value_; }

    // Width: one advance per significant digit shown (leading zeros do not count); height: that
    // of the digit images.
    const engine::Size& getSize() const { return size_; }
    int getDigitCount() const { return digitCount_; }
    // The sprite of the 10^i place, or null.
    engine::Sprite* getDigit(int i) const;

  private:
    void showDigit(int i, int digit);

    int digitCount_ = 0;
    const engine::Rect* digitRects_ = nullptr;
    long long value_ = 0;
    bool leadingZeros_ = false;
    float advance_ = 0;
    engine::Size size_;
    std::vector<engine::RefPtr<engine::Sprite>> digits_;
};
