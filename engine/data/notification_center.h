#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/base/ref.h"

namespace engine {

using SEL_CallFuncO = void (Ref::*)(Ref*);
#define callfuncO_selector(SELECTOR) static_cast<engine::SEL_CallFuncO>(&SELECTOR)

// Synchronous, by name. Observers added or removed during a post take effect after that post:
// the post walks a snapshot, and skips observers removed meanwhile.
class NotificationCenter {
  public:
    static NotificationCenter& shared();

    // Not retained: a node removes its observers in onExit and in its destructor.
    // With a non-null `object`, the observer hears only posts of that object or of null.
    // A second registration of the same target and name, or a null target or selector, is
    // ignored.
    void addObserver(Ref* target, SEL_CallFuncO selector, const std::string& name, Ref* object);
    void removeObserver(Ref* target, const std::string& name);
    // Returns how many registrations were removed.
    int removeAllObservers(Ref* target);
    void postNotification(const std::string& name, Ref* object = nullptr);

    bool hasObserver(Ref* target, const std::string& name) const;
    size_t observerCount() const { return observers_.size(); }

  private:
    struct Observer {
        Ref* target;
        SEL_CallFuncO selector;
        std::string name;
        Ref* object;
        uint64_t serial;
    };
    std::vector<Observer> observers_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
