/*
 * Scrolls a looping strip of pictures by drawing it twice, and brings it to rest through a small
 * state machine. One rotation value decides both where the two copies lie and which picture is on
 * the line. After spinning up, the drum turns at full speed until a stop request sends it sliding
 * to a 7 close ahead, or coasting and then seeking the next picture. Both ways end in snap, which
 * lines the picture up and tells the delegate.
 */
#include "game/stages/stage10/slot_drum.h"

#include <cmath>

#include "engine/scene/sprite.h"
#include "game/stages/stage10/slot_drum_delegate.h"

namespace {
constexpr const char* kSheet = "lv10_obj.png";
constexpr int kDrumCount = 3;
constexpr engine::Rect kStripRects[kDrumCount] = {
    {0, 72, 16, 96}, {24, 72, 16, 96}, {48, 72, 16, 96}};
// Pictures are counted from the bottom of the strip, the first to pass the line.
constexpr int kSevenPicture[kDrumCount] = {5, 1, 1};
// The two copies overlap by this much so that no seam shows between them.
constexpr float kSeamOverlap = 0.5f;
}  // namespace

bool SlotDrum::init(int drumNo) {
    if (!engine::Layer::init() || drumNo < 0 || drumNo >= kDrumCount) return false;
    drumNo_ = drumNo;
    setState(kStateStopped);
    stripA_ = engine::Sprite::create(kSheet, kStripRects[drumNo]);
    stripB_ = engine::Sprite::create(kSheet, kStripRects[drumNo]);
    if (!stripA_ || !stripB_) return false;
    for (engine::Sprite* strip : {stripA_, stripB_}) {
        strip->setAnchorPoint(engine::PointZero);
        strip->setPosition(engine::PointZero);
        addChild(strip);
    }
    // Turns nothing, but moves the second copy off the first, on which it lies until now.
    addDrumRotation(0);
    scheduleUpdate();
    return true;
}

int SlotDrum::getPictureIndex(int offset) const {
    // At rotation 88 the picture on the line is 88 / 16 = 5, and the one above it is (5 + 1) % 6 =
    // 0. The offset must not be negative enough to make the sum negative, since % would keep the
    // sign.
    return (static_cast<int>(rotation_) / static_cast<int>(kPictureHeight) + offset) %
           kPictureCount;
}

bool SlotDrum::is7(int pictureIndex) const {
    if (pictureIndex < 0) pictureIndex = getPictureIndex(0);
    return pictureIndex == kSevenPicture[drumNo_];
}

void SlotDrum::addDrumRotation(float d) {
    rotation_ = std::fmod(rotation_ + d, kStripHeight);
    stripA_->setPosition(0, -rotation_);
    // The second copy fills whichever end is open. At rotation 40 the first covers -40 to 56 and
    // the second continues from 55.5; at rotation 10 the second lies below and ends at -9.5.
    if (rotation_ > kPictureHeight) {
        stripB_->setPosition(0, kStripHeight - rotation_ - kSeamOverlap);
    } else {
        stripB_->setPosition(0, -rotation_ - kStripHeight + kSeamOverlap);
    }
}

void SlotDrum::start() {
    setState(kStateSpinningUp);
}

void SlotDrum::stop() {
    if (state != kStateSpinning) return;
    // The picture on the line is already passing, so a 7 there doesn't count. On drum 0, whose 7
    // is picture 5, a stop at picture 3 or 4 slides to it.
    for (int ahead : {1, 2}) {
        if (is7(getPictureIndex(ahead))) {
            targetPicture_ = getPictureIndex(ahead);
            setState(kStateSliding);
            return;
        }
    }
    setState(kStateCoasting);
}

void SlotDrum::update(float dt) {
    switch (state) {
        case kStateSpinningUp:
            spinUp(dt);
            break;
        case kStateSpinning:
            addDrumRotation(speed_ * dt);
            break;
        case kStateCoasting:
            coast(dt);
            break;
        case kStateSeeking:
            seek(dt);
            break;
        case kStateSliding:
            slide(dt);
            break;
        default:
            break;
    }
}

void SlotDrum::spinUp(float dt) {
    speed_ += kAcceleration * dt;
    addDrumRotation(speed_ * dt);
    if (speed_ < kFullSpeed) return;
    speed_ = kFullSpeed;
    // The state changes before the delegate is told, because the delegate may ask isSpinuped() at
    // once.
    setState(kStateSpinning);
    if (delegate_) delegate_->slotDrumSpinup(this);
}

void SlotDrum::coast(float dt) {
    // Coasting covers about 120 / 6 = 20 points, more than one picture. From rotation 32 it
    // reaches 52, and seeking then stops at 64, two pictures on.
    time += dt;
    addDrumRotation(speed_ * dt);
    if (time >= kCoastSeconds) setState(kStateSeeking);
}

void SlotDrum::seek(float dt) {
    const int before = getPictureIndex(0);
    addDrumRotation(speed_ * dt);
    if (getPictureIndex(0) != before) snap();
}

void SlotDrum::slide(float dt) {
    addDrumRotation(speed_ * dt);
    if (getPictureIndex(0) == targetPicture_) snap();
}

void SlotDrum::snap() {
    // Drops the few points by which the last frame overshot: 65.5 becomes 64. The speed is left
    // alone, so the next start is at full speed from its first update.
    rotation_ = kPictureHeight * std::floor(rotation_ / kPictureHeight);
    addDrumRotation(0);
    setState(kStateStopped);
    if (delegate_) delegate_->slotDrumStopped(this);
}
