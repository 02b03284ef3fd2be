#pragma once

#include "engine/base/color.h"
#include "engine/scene/action.h"

namespace engine {

// Tints from the colour at start to `color`, each channel linear and truncated to a byte.
class TintTo : public ActionInterval {
  public:
    static TintTo* create(float duration, const Color3B& color);
    bool init(float duration, const Color3B& color);
    TintTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  private:
    Color3B to_;
    Color3B from_;
};

}  // namespace engine
