#pragma once

#include <cstdint>

#include "engine/scene/action.h"

namespace engine {

// Fades from the opacity at start to `opacity`; each step's value is truncated to a byte.
class FadeTo : public ActionInterval {
  public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool init(float duration, uint8_t opacity);
    FadeTo* clone() const override;
    void startWithTarget(Node* target) override;
    void update(float t) override;

  protected:
    uint8_t to_ = 255;
    uint8_t from_ = 255;
};

// From the opacity at start to 255.
class FadeIn : public FadeTo {
  public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
    FadeIn* clone() const override;
    // A FadeOut of the same duration.
    ActionInterval* reverse() const override;
};

// From the opacity at start to 0.
class FadeOut : public FadeTo {
  public:
    static FadeOut* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 0); }
    FadeOut* clone() const override;
    // A FadeIn of the same duration.
    ActionInterval* reverse() const override;
};

}  // namespace engine
