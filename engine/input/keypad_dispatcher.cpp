/*
 * Passes key presses and accelerometer samples to registered delegates in the order they joined.
 * Registration is linked both ways: the dispatcher lists the delegate and the delegate lists the
 * dispatcher, so whichever is destroyed first unlinks itself from the other. Both kinds of
 * dispatch share walkSnapshot, which lets handlers add or remove delegates while it runs.
 */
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

// Delivered every frame: the few serials of a usual list stay on the stack.
constexpr size_t kSerialsOnTheStack = 16;

// Notes the serials first, then looks each one up again in the live list, because a handler may
// change that list and invalidate iterators. A delegate removed and added again during the walk
// has a new serial, so it is not called under the old one.
template <class E, class F>
void walkSnapshot(std::vector<E>& live, F call) {
    uint64_t onStack[kSerialsOnTheStack];
    std::vector<uint64_t> onHeap;
    uint64_t* order = onStack;
    // 16 delegates still fit the stack array; 17 move to the heap.
    if (live.size() > kSerialsOnTheStack) {
        onHeap.resize(live.size());
        order = onHeap.data();
    }
    const size_t count = live.size();
    for (size_t i = 0; i < count; ++i) order[i] = live[i].serial;
    for (size_t i = 0; i < count; ++i) {
        auto it = std::find_if(live.begin(), live.end(),
                               [&](const E& e) { return e.serial == order[i]; });
        if (it == live.end()) continue;
        // Copied out because `it` may dangle once the handler changes the list.
        auto* delegate = it->delegate;
        RetainGuard keep(it->ref);
        guardedCall("an input handler", [&] { call(delegate); });
    }
}

template <class Owner>
void link(std::vector<Owner*>& owners, Owner* owner) {
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
}
}  // namespace

KeypadDelegate::~KeypadDelegate() {
    // Loops over a copy, since removeDelegate() erases from dispatchers_ itself.
    for (KeypadDispatcher* d : std::vector<KeypadDispatcher*>(dispatchers_))
        d->removeDelegate(this);
}

KeypadDispatcher::~KeypadDispatcher() {
    removeAllDelegates();
}

void KeypadDispatcher::removeAllDelegates() {
    for (const Entry& e : delegates_) std::erase(e.delegate->dispatchers_, this);
    delegates_.clear();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    // Adding a delegate twice changes nothing: it keeps its first place and serial.
    if (!delegate || containsDelegate(delegates_, delegate)) return;
    delegates_.push_back({delegate, nextSerial_++, dynamic_cast<Ref*>(delegate)});
    link(delegate->dispatchers_, this);
}

void KeypadDispatcher::removeDelegate(KeypadDelegate* delegate) {
    if (!delegate) return;
    std::erase_if(delegates_, [&](const Entry& e) { return e.delegate == delegate; });
    std::erase(delegate->dispatchers_, this);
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

AccelerometerDelegate::~AccelerometerDelegate() {
    for (Accelerometer* a : std::vector<Accelerometer*>(accelerometers_)) a->removeDelegate(this);
}

Accelerometer::~Accelerometer() {
    reset();
}

void Accelerometer::addDelegate(AccelerometerDelegate* delegate) {
    if (!delegate || containsDelegate(delegates_, delegate)) return;
    delegates_.push_back({delegate, nextSerial_++, dynamic_cast<Ref*>(delegate)});
    link(delegate->accelerometers_, this);
}

void Accelerometer::removeDelegate(AccelerometerDelegate* delegate) {
    if (!delegate) return;
    std::erase_if(delegates_, [&](const Entry& e) { return e.delegate == delegate; });
    std::erase(delegate->accelerometers_, this);
}

bool Accelerometer::hasDelegate(const AccelerometerDelegate* delegate) const {
    return containsDelegate(delegates_, delegate);
}

// nextSerial_ is not set back, so a delegate that joins after a reset made during a delivery
// cannot match a serial from that delivery's snapshot.
void Accelerometer::reset() {
    for (const Entry& e : delegates_) std::erase(e.delegate->accelerometers_, this);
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
    // Nothing is sent until a first reading arrives; from then on the latest one is repeated at
    // each call, with a new timestamp.
    if (!hasReading_) return;
    // A copy, so that a handler calling setReading() does not alter what the delegates after it
    // receive.
    Acceleration sample = reading_;
    sample.timestamp = timestamp;
    walkSnapshot(delegates_, [&](AccelerometerDelegate* d) { d->didAccelerate(sample); });
}

}  // namespace engine
