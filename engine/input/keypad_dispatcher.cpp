/*
 * Hands key presses and accelerometer samples to registered delegates. Both dispatchers keep a
 * list of entries with rising serial numbers, and each delegate keeps a list of the dispatchers
 * holding it; adding and removing update both sides, so whichever is destroyed first can detach
 * from the other. Delivery goes through walkSnapshot(), which lets handlers add, remove or destroy
 * delegates during the walk.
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

// Calls the entries present at the start, looked up by serial and not by pointer. If entries 1, 2
// and 3 are walked and the handler of 1 removes the delegate of 2 and adds it again as 4, serial 2
// is not found and 4 waits for the next walk.
template <class E, class F>
void walkSnapshot(std::vector<E>& live, F call) {
    std::vector<uint64_t> order;
    for (const E& e : live) order.push_back(e.serial);
    for (uint64_t serial : order) {
        auto it =
            std::find_if(live.begin(), live.end(), [&](const E& e) { return e.serial == serial; });
        if (it == live.end()) continue;
        // Copied out of the entry, since the call may change the vector and invalidate the
        // iterator.
        auto* delegate = it->delegate;
        // A handler may drop the last reference to its own object, so it is held until the call
        // returns. The cast gives null for a delegate that is not a Ref.
        RetainGuard keep(dynamic_cast<Ref*>(delegate));
        guardedCall("an input handler", [&] { call(delegate); });
    }
}

template <class Owner>
void link(std::vector<Owner*>& owners, Owner* owner) {
    if (std::find(owners.begin(), owners.end(), owner) == owners.end()) owners.push_back(owner);
}
}  // namespace

KeypadDelegate::~KeypadDelegate() {
    // Loops over a copy because removeDelegate() erases from dispatchers_ itself.
    for (KeypadDispatcher* d : std::vector<KeypadDispatcher*>(dispatchers_))
        d->removeDelegate(this);
}

KeypadDispatcher::~KeypadDispatcher() {
    removeAllDelegates();
}

void KeypadDispatcher::removeAllDelegates() {
    // Without this, a delegate that outlives the dispatcher would call removeDelegate() on a dead
    // object from its destructor.
    for (const Entry& e : delegates_) std::erase(e.delegate->dispatchers_, this);
    delegates_.clear();
}

void KeypadDispatcher::addDelegate(KeypadDelegate* delegate) {
    // Adding a delegate again changes nothing: it keeps its serial and its place in the order.
    if (!delegate || containsDelegate(delegates_, delegate)) return;
    delegates_.push_back({delegate, nextSerial_++});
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
    delegates_.push_back({delegate, nextSerial_++});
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

// nextSerial_ carries on, so a delegate added again during a delivery cannot match a serial that
// the running walk still has to visit.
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
    if (!hasReading_) return;
    // Handlers get this copy, so one that calls setReading() or reset() does not alter what the
    // later ones receive. The reading itself stays and is delivered again next time unless
    // replaced.
    Acceleration sample = reading_;
    sample.timestamp = timestamp;
    walkSnapshot(delegates_, [&](AccelerometerDelegate* d) { d->didAccelerate(sample); });
}

}  // namespace engine
