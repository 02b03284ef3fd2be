#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/ref.h"
#include "engine/scene/action.h"

namespace engine {

// Runs its actions side by side, all started with the spawn; its duration is the longest of
// theirs. An action that completes early is stepped to its end once, then left alone, so it
// holds its end. Null entries are skipped with a warning.
class Spawn : public ActionInterval {
  public:
    static Spawn* create(std::initializer_list<FiniteTimeAction*> actions);
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    template <class... Rest>
    static Spawn* create(FiniteTimeAction* first, Rest*... rest) {
        return create({first, rest...});
    }
    bool init(const std::vector<FiniteTimeAction*>& actions);

    Spawn* clone() const override;
    // Null when one of the actions has no reverse.
    Spawn* reverse() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float t) override;

  private:
    void updateAt(float now);

    std::vector<RefPtr<FiniteTimeAction>> actions_;
    std::vector<bool> completed_;
};

}  // namespace engine
