#pragma once

#include "engine/base/ref.h"

namespace engine {

// A boolean that can travel where a Ref is expected: notification objects, containers.
class Bool : public Ref {
  public:
    static Bool* create(bool value) { return engine::create<Bool>(value); }
    bool init(bool value) {
        value_ = value;
        return true;
    }
    bool getValue() const { return value_; }

  private:
    bool value_ = false;
};

// The value of `object` when it is a Bool; anything else, null included, reads as false (a
// notification's object comes from whoever posted it).
inline bool boolValueOf(const Ref* object) {
    const auto* value = dynamic_cast<const Bool*>(object);
    return value && value->getValue();
}

}  // namespace engine
