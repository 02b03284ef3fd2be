/*
 * Keeps one list of registrations and calls the matching ones in the order they were added, before
 * postNotification returns. Each registration gets its own serial number, which lets a post in
 * progress tell whether an entry of its snapshot is still registered.
 */
#include "engine/data/notification_center.h"

#include <algorithm>

#include "engine/base/guarded_call.h"

namespace engine {

NotificationCenter& NotificationCenter::shared() {
    static NotificationCenter center;
    return center;
}

void NotificationCenter::addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name,
                                     Ref* object) {
    // hasObserver compares target and name only, so a repeat with another selector or object is
    // refused too.
    if (!target || !selector || hasObserver(target, name)) return;
    observers_.push_back({target, selector, name, object, nextSerial_++});
}

void NotificationCenter::removeObserver(Ref* target, const std::string& name) {
    std::erase_if(observers_,
                  [&](const Observer& o) { return o.target == target && o.name == name; });
}

int NotificationCenter::removeAllObservers(Ref* target) {
    return static_cast<int>(
        std::erase_if(observers_, [&](const Observer& o) { return o.target == target; }));
}

bool NotificationCenter::hasObserver(Ref* target, const std::string& name) const {
    return std::any_of(observers_.begin(), observers_.end(),
                       [&](const Observer& o) { return o.target == target && o.name == name; });
}

void NotificationCenter::postNotification(const std::string& name, Ref* object) {
    std::vector<Observer> snapshot;
    for (const Observer& o : observers_) {
        if (o.name == name && (o.object == nullptr || object == nullptr || o.object == object))
            snapshot.push_back(o);
    }
    for (const Observer& o : snapshot) {
        // Matched by serial, not by target and name: if a callback removes registration 5 and adds
        // it again as 8, the snapshot's 5 is skipped.
        const bool stillThere =
            std::any_of(observers_.begin(), observers_.end(),
                        [&](const Observer& e) { return e.serial == o.serial; });
        if (!stillThere) continue;
        guardedCall("a notification observer", [&] { (o.target->*o.selector)(object); });
    }
}

}  // namespace engine
