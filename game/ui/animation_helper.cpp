/*
 * Turns elapsed time into a picture from a table of sheet rectangles. Both setAnim forms restart
 * the clock through store, then show a first picture; after that update picks the entry from the
 * total time, so a long frame skips entries instead of lagging.
 */
#include "game/ui/animation_helper.h"

#include <algorithm>

void AnimationHelper::setAnim(const engine::Rect* rects, const int* sequence, int length,
                              int ticksPerEntry) {
    store(rects, sequence, length, ticksPerEntry);
    onEnd_ = nullptr;
    if (sequence_ && length_ > 0) show(sequence_[0]);
}

void AnimationHelper::setAnim(const engine::Rect* rects, const int* sequence, int length,
                              int ticksPerEntry, const EndCallback& onEnd) {
    store(rects, sequence, length, ticksPerEntry);
    onEnd_ = onEnd;
    show(0);
}

void AnimationHelper::store(const engine::Rect* rects, const int* sequence, int length,
                            int ticksPerEntry) {
    elapsed_ = 0;
    rects_ = rects;
    sequence_ = sequence;
    // A null sequence or negative length becomes 0, which update treats as nothing to play.
    length_ = sequence ? std::max(length, 0) : 0;
    // At least 1, because update divides by it.
    ticksPerEntry_ = std::max(ticksPerEntry, 1);
}

void AnimationHelper::show(int index) {
    if (!target_ || !rects_) return;
    target_->setTextureRect(rects_[index]);
    shownIndex_ = index;
}

void AnimationHelper::update(float dt) {
    if (!target_ || length_ == 0) return;
    elapsed_ += dt;
    const long long ticks =
        std::max(0LL, static_cast<long long>(elapsed_ * 60.0 * animationRatio_));
    if (onEnd_ && ticks > 0 && ticks >= static_cast<long long>(length_) * ticksPerEntry_) {
        // The callback may remove the sprite and this helper with it.
        EndCallback onEnd = onEnd_;
        if (!onEnd()) return;
    }
    // With 4 entries of 6 ticks, tick 27 gives 27 / 6 = 4, and 4 % 4 wraps to entry 0.
    const int entry = static_cast<int>((ticks / ticksPerEntry_) % length_);
    const int index = sequence_[entry];
    if (index != shownIndex_) show(index);
}
