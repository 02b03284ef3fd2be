#include "engine/input/keypad_dispatcher.h"

#include <algorithm>

#include "engine/base/guarded_call.h"
#include "engine/base/ref.h"

namespace engine {
namespace {
template <class E, class D>
bool containsDelegate(const std::vector<E>& v, const D* d) {
    return std::any_of(v.begin(), v.end(), [&](const E& e) { return e.delegate == d; });
}

template <class E, class F>
void walkSnapshot(std::vector<E>& live, F call) {
    std::vector<uint64_t> order;
    for (const E& e : live) order.push_back(e.serial);
    for (uint64_t serial : order) {
        auto it =
            std::find_if(live.begin(), live.end(), [&](const E& e) { return e.serial == serial; });
        if (it == live.end()) continue;
        auto* delegate = it->delegate;
        RetainGuard keep(dynamic_cast<Ref*>(delegate));
        guardedCall("an input handler", [&] { call(delegate); });
    }
}
}  // namespace

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    if (!containsDelegate(delegates_, delegate)) delegates_.push_back({delegate, nextSerial_++});
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    std::erase_if(delegates_, [&](const Entry& e) { return e.delegate == delegate; });
}

bool KeypadDispatcher::hasDelegate(const KeypadDelegate* delegate) const {
    return containsDelegate(delegates_, delegate);
}

void KeypadDispatcher::dispatchBackClicked() {
    walkSnapshot(delegates_, [](KeypadDelegate* d) { d->keyBackClicked(); });
}

void KeypadDispatcher::dispatchMenuClicked() {
    walkSnapshot(delegates_, [](KeypadDelegate* d) { d->keyMenuClicked(); });
}

void Accelerometer::addDelegate(AccelerometerDelegate* delegate) {
    if (!containsDelegate(delegates_, delegate)) delegates_.push_back({delegate, nextSerial_++});
}

void Accelerometer::removeDelegate(AccelerometerDelegate* delegate) {
    std::erase_if(delegates_, [&](const Entry& e) { return e.delegate == delegate; });
}

bool Accelerometer::hasDelegate(const AccelerometerDelegate* delegate) const {
    return containsDelegate(delegates_, delegate);
}

void Accelerometer::reset() {
    delegates_.clear();
    reading_ = {};
    hasReading_ = false;
}

void Accelerometer::setReading(double x, double y, double z) {
    reading_.x = x;
    reading_.y = y;
    reading_.z = z;
    hasReading_ = true;
}

void Accelerometer::deliver(double timestamp) {
    if (!hasReading_) return;
    Acceleration sample = reading_;
    sample.timestamp = timestamp;
    walkSnapshot(delegates_, [&](AccelerometerDelegate* d) { d->didAccelerate(sample); });
}

}  // namespace engine
