#pragma once

#include "engine/base/ref.h"

namespace engine {

// A real number held by containers; property lists read <real> into it.
class Double : public Ref {
  public:
    static Double* create(double value) { return engine::create<Double>(value); }
    bool init(double value) {
        value_ = value;
        return true;
    }
    double getValue() const { return value_; }

  private:
    double value_ = 0;
};

}  // namespace engine
