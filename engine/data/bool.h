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

}  // namespace engine
