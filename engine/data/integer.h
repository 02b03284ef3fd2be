#pragma once

#include <climits>
#include <cstdint>

#include "engine/base/ref.h"

namespace engine {

// A whole number held by containers; property lists read <integer> into it.
class Integer : public Ref {
  public:
    static Integer* create(int64_t value) { return engine::create<Integer>(value); }
    bool init(int64_t value) {
        value_ = value;
        return true;
    }
    int64_t getValue() const { return value_; }
    // The value clamped to the range of int.
    int intValue() const {
        if (value_ > INT_MAX) return INT_MAX;
        if (value_ < INT_MIN) return INT_MIN;
        return static_cast<int>(value_);
    }

  private:
    int64_t value_ = 0;
};

}  // namespace engine
