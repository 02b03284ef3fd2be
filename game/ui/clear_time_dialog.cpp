/*
 * Shows a run's total time in a framed dialog and closes on a tap or the back key. init builds the
 * frame and the counters before starting the opening animation, whose end moves the state on so
 * that touches count. Closing goes through closeFrame, which decides whether a close may start;
 * the state advances only when it does. Back-key attachment follows onEnter and onExit.
 */
#include "game/ui/clear_time_dialog.h"

#include <algorithm>

#include "engine/data/notification_center.h"
#include "engine/scene/scale9_sprite.h"
#include "engine/scene/sprite.h"
#include "game/platform/advertising_controller.h"
#include "game/ui/digit_rects.h"
#include "game/ui/number_counter.h"
#include "game/util/play_sound.h"
#include "game/util/sound_names.h"

namespace {
constexpr const char* kMainSheet = "main_obj.png";
// Size and centre fix the content offset: the lower left corner lies at 156 - 100 = 56 and 256 -
// 40 = 216, which kContentOffset negates. Change them together.
constexpr engine::Size kFrameSize{200, 80};
constexpr engine::Point kFrameCentre{156, 256};
// Puts the content layer's origin on the screen's, so its children take screen coordinates.
constexpr engine::Point kContentOffset{-56, -216};
constexpr float kDigitAdvance = 18;
constexpr float kDigitsTop = 248;

constexpr DigitRects kDigitRects = digitRects({344, 152}, {16, 16}, 16);

// Anchored at its top left corner, so `topLeft` is where the picture's upper edge starts; null
// when the sprite cannot be made.
engine::Sprite* cornerSprite(const engine::Rect& rect, const engine::Point& topLeft) {
    engine::Sprite* sprite = engine::Sprite::create(kMainSheet, rect);
    if (sprite) {
        sprite->setAnchorPoint({0, 1});
        sprite->setPosition(topLeft);
    }
    return sprite;
}
}  // namespace

ClearTimeDialog::~ClearTimeDialog() {
    engine::NotificationCenter::shared().removeAllObservers(this);
}

bool ClearTimeDialog::init(long long time, LocalKeyDispatcher* keys) {
    if (!ModalLayer::init()) return false;
    setIgnoreLeaveTime(0);
    setLocalKeyDispatcher(keys);
    // The upper limit of 99999 splits into 999 and 99, the most that the three-digit and two-digit
    // counters can show.
    time_ = std::clamp(time, 0LL, kMaxTime);
    contentLayer_ = addFramedContent(kFrameSize, kFrameCentre, kContentOffset);
    if (!contentLayer_) return false;
    initButton();
    // Must come after addFramedContent has set the frame node: without one, openFrame calls back
    // at once instead of animating.
    openFrame([this] {
        contentLayer_->setVisible(true);
        nextState();
    });
    return true;
}

void ClearTimeDialog::initButton() {
    if (engine::Sprite* caption = cornerSprite({344, 176, 136, 16}, {92, 280})) {
        contentLayer_->addChild(caption);
    }
    secondsCounter_ = addCounter(3, false, 166);
    if (engine::Sprite* point = cornerSprite({504, 152, 8, 16}, {168, kDigitsTop})) {
        contentLayer_->addChild(point);
    }
    // Leading zeros matter here: 1205 hundredths split into 12 and 5, and must read 12.05, not
    // 12.5.
    hundredthsCounter_ = addCounter(2, true, 212);
    if (secondsCounter_) secondsCounter_->setValue(time_ / 100);
    if (hundredthsCounter_) hundredthsCounter_->setValue(time_ % 100);
}

NumberCounter* ClearTimeDialog::addCounter(int digits, bool leadingZeros, float rightEdge) {
    NumberCounter* counter = NumberCounter::create(kMainSheet, static_cast<unsigned>(digits));
    if (!counter) return nullptr;
    counter->setupWithDigits(digits, kDigitRects, kDigitAdvance, leadingZeros);
    counter->setPosition(rightEdge, kDigitsTop);
    contentLayer_->addChild(counter);
    return counter;
}

void ClearTimeDialog::onEnter() {
    FrameLayer::onEnter();
    attachToLocalKeyDispatcher();
}

void ClearTimeDialog::onExit() {
    engine::NotificationCenter::shared().removeAllObservers(this);
    detachToLocalKeyDispatcher();
    FrameLayer::onExit();
}

bool ClearTimeDialog::onTouchBegan(engine::Touch*) {
    if (state != 1) return false;
    // The frame node exists after a successful init, so closeFrame only starts the shrinking here
    // and removal follows later; the state can still be advanced below.
    if (closeFrame({})) {
        playSound(se_ok);
        nextState();
        AdvertisingController::showResultIconAd(false);
    }
    return true;
}

bool ClearTimeDialog::onBackKeyClicked() {
    // While the frame is opening or already closing, closeFrame refuses and the state stays put.
    if (closeFrame({})) nextState();
    return true;
}
